#include "tree/NodePool.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace nodepool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

// Blocks of 8, 16, 24 and so on up to 64 bytes.
constexpr std::size_t kGrain = 8, kClasses = 8, kChunkBytes = 64 * 1024;

// A pool whose blocks have all come back starts again at the front of its first chunk, so
// that a tree built after another was destroyed lies in memory in the order of its keys'
// insertion rather than scattered over the free list the old tree left.
using Chunk = std::unique_ptr<std::byte[]>;

class CPool {
public:
    void* Take(std::size_t nBlock) {
        if (m_pFree != nullptr) {
            ++m_nLive;
            FreeBlock* p = m_pFree;
            m_pFree = p->pNext;
            return p;
        }
        if (m_nLeft < nBlock) {
            if (m_nChunk == m_chunks.size())
                m_chunks.push_back(std::make_unique<std::byte[]>(kChunkBytes));
            m_pNext = m_chunks[m_nChunk++].get();
            m_nLeft = kChunkBytes;
        }
        ++m_nLive;
        void* p = m_pNext;
        m_pNext += nBlock;
        m_nLeft -= nBlock;
        return p;
    }
    void Give(void* p) noexcept {
        m_pFree = new (p) FreeBlock{m_pFree};
        if (--m_nLive == 0) {
            m_pFree = nullptr;
            m_nChunk = 0;
            m_nLeft = 0;
        }
    }

    // Gives back the chunks that hold no live block: the spare ones, and those whose every
    // block is on the free list, which then keeps only the blocks of the chunks kept.
    void Trim(std::size_t nBlock) {
        if (m_nLive == 0) {
            m_chunks.clear();
            m_pFree = nullptr;
            m_pNext = nullptr;
            m_nChunk = m_nLeft = 0;
            return;
        }
        m_chunks.resize(m_nChunk);
        // The free blocks of each chunk in use but the last (which is still carved from),
        // each found among the chunks by its address.
        std::vector<std::pair<const std::byte*, std::size_t>> chunks; // start, index
        for (std::size_t i = 0; i + 1 < m_chunks.size(); ++i)
            chunks.emplace_back(m_chunks[i].get(), i);
        std::sort(chunks.begin(), chunks.end());
        const auto chunkOf = [&](const void* p) -> std::size_t {
            const auto* b = static_cast<const std::byte*>(p);
            auto it = std::upper_bound(chunks.begin(), chunks.end(),
                                       std::pair<const std::byte*, std::size_t>{b, SIZE_MAX});
            if (it == chunks.begin() || b >= std::prev(it)->first + kChunkBytes)
                return SIZE_MAX; // in the last chunk
            return std::prev(it)->second;
        };
        std::vector<std::size_t> free(m_chunks.size(), 0);
        for (const FreeBlock* p = m_pFree; p != nullptr; p = p->pNext)
            if (const std::size_t i = chunkOf(p); i != SIZE_MAX)
                ++free[i];
        const std::size_t nPerChunk = kChunkBytes / nBlock;
        std::vector<bool> gone(m_chunks.size(), false);
        bool bAny = false;
        for (std::size_t i = 0; i + 1 < m_chunks.size(); ++i)
            if (free[i] == nPerChunk) {
                gone[i] = true;
                bAny = true;
            }
        if (!bAny)
            return;
        FreeBlock** pLink = &m_pFree;
        while (*pLink != nullptr) {
            if (const std::size_t i = chunkOf(*pLink); i != SIZE_MAX && gone[i])
                *pLink = (*pLink)->pNext;
            else
                pLink = &(*pLink)->pNext;
        }
        std::vector<Chunk> kept;
        for (std::size_t i = 0; i < m_chunks.size(); ++i)
            if (!gone[i])
                kept.push_back(std::move(m_chunks[i]));
        m_chunks = std::move(kept); // the chunks not kept are freed here
        m_nChunk = m_chunks.size();
    }
    std::size_t HeldBytes() const { return m_chunks.size() * kChunkBytes; }

private:
    struct FreeBlock {
        FreeBlock* pNext;
    };
    FreeBlock* m_pFree = nullptr;
    std::byte* m_pNext = nullptr;
    std::size_t m_nLeft = 0;
    std::size_t m_nLive = 0;  // blocks taken and not given back
    std::size_t m_nChunk = 0; // chunks in use; the next one is reused before a new is made
    std::vector<Chunk> m_chunks;
};

CPool& PoolOf(std::size_t nClass) {
    // Made on first use and never destroyed, so that a tree destroyed during the program's
    // exit still finds its pool.
    static CPool* const pools = new CPool[kClasses];
    return pools[nClass];
}

// The pool of blocks of nBytes, or kClasses when the general allocator takes them.
std::size_t ClassOf(std::size_t nBytes) {
    const std::size_t nClass = (nBytes + kGrain - 1) / kGrain - 1;
    return !kPooled || nBytes == 0 || nClass >= kClasses ? kClasses : nClass;
}

} // namespace

void* Allocate(std::size_t nBytes) {
    const std::size_t nClass = ClassOf(nBytes);
    if (nClass == kClasses)
        return ::operator new(nBytes);
    return PoolOf(nClass).Take((nClass + 1) * kGrain);
}

void Trim() {
    if (!kPooled)
        return;
    for (std::size_t nClass = 0; nClass < kClasses; ++nClass)
        PoolOf(nClass).Trim((nClass + 1) * kGrain);
#if defined(__GLIBC__)
    ::malloc_trim(0); // what the chunks held goes back to the system, not only to malloc
#endif
}

std::size_t HeldBytes() {
    std::size_t nBytes = 0;
    if (kPooled)
        for (std::size_t nClass = 0; nClass < kClasses; ++nClass)
            nBytes += PoolOf(nClass).HeldBytes();
    return nBytes;
}

void Release(void* p, std::size_t nBytes) noexcept {
    if (p == nullptr)
        return;
    const std::size_t nClass = ClassOf(nBytes);
    if (nClass == kClasses)
        ::operator delete(p);
    else
        PoolOf(nClass).Give(p);
}

} // namespace nodepool
