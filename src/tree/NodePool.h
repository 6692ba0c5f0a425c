#pragma once

// The memory of the tree's nodes and payloads: blocks of a few fixed sizes carved from large
// chunks and kept on free lists, so that a key costs no trip through the general allocator
// and the nodes of a tree lie together, apart from their payloads. Chunks are kept for reuse
// until Trim gives back those no live block is in. A build with AddressSanitizer uses the general
// allocator instead, so that a use after free is still caught.

#include <cstddef>

namespace nodepool {

// A block of at least nBytes, aligned for a pointer; sizes above the pools' go to the
// general allocator.
void* Allocate(std::size_t nBytes);
// Gives back a block that Allocate(nBytes) returned.
void Release(void* p, std::size_t nBytes) noexcept;
// Gives the system back the chunks that hold no live block, as after a tree that was being
// built is thrown away: the time it takes grows with the blocks free in the pools.
void Trim();
// The bytes the pools hold in chunks, live blocks or free.
std::size_t HeldBytes();

} // namespace nodepool
