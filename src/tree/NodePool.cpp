#include "tree/NodePool.h"

#include <memory>
#include <new>
#include <vector>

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
class CPool {
public:
    void* Take(std::size_t nBlock) {
        ++m_nLive;
        if (m_pFree != nullptr) {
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

private:
    struct FreeBlock {
        FreeBlock* pNext;
    };
    FreeBlock* m_pFree = nullptr;
    std::byte* m_pNext = nullptr;
    std::size_t m_nLeft = 0;
    std::size_t m_nLive = 0;  // blocks taken and not given back
    std::size_t m_nChunk = 0; // chunks in use; the next one is reused before a new is made
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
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
