#pragma once

// The memory of the tree's nodes and payloads: blocks of a few fixed sizes carved from large
// chunks and kept on free lists, so that a key costs no trip through the general allocator
// and the nodes of a tree lie together, apart from their payloads. Chunks are kept for reuse
// until the program ends. A build with AddressSanitizer uses the general allocator instead,
// so that a use after free is still caught.

#include <cstddef>

namespace nodepool {

// A block of at least nBytes, aligned for a pointer; sizes above the pools' go to the
// general allocator.
void* Allocate(std::size_t nBytes);
// Gives back a block that Allocate(nBytes) returned.
void Release(void* p, std::size_t nBytes) noexcept;

} // namespace nodepool
