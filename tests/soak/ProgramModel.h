#pragma once

// A plain model of what the program does to its tree and its marks, written apart from the
// program's own code, for the soak test to compare the real dialog against.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CProgramModel {
public:
    enum Mark : std::uint32_t { None = 0, Highlight = 1, Path = 3 };

    std::uint32_t nNodes = 0, nMaxDepth = 0;

    void Add(std::uint32_t key) {
        std::unique_ptr<Node>* link = &m_root;
        std::uint32_t depth = 0;
        while (*link && (*link)->key != key) {
            link = key > (*link)->key ? &(*link)->greater : &(*link)->smaller;
            ++depth;
        }
        if (*link) {
            ++(*link)->count;
        } else {
            *link = std::make_unique<Node>(key);
            ++nNodes;
            nMaxDepth = std::max(nMaxDepth, depth);
        }
        (*link)->mark = Highlight;
        Redraw();
    }

    bool Find(std::uint32_t key) {
        Node* n = m_root.get();
        while (n && n->key != key)
            n = key > n->key ? n->greater.get() : n->smaller.get();
        if (!n)
            return false;
        n->mark = Highlight;
        Redraw();
        return true;
    }

    // Returns whether the key left the tree (and so the picture was redrawn).
    bool Delete(std::uint32_t key) {
        std::unique_ptr<Node>* link = &m_root;
        while (*link && (*link)->key != key)
            link = key > (*link)->key ? &(*link)->greater : &(*link)->smaller;
        if (!*link)
            return false;
        const bool gone = RemoveAt(*link);
        if (gone)
            Redraw();
        return gone;
    }

    // Returns whether Solve showed its message (fewer than two nodes).
    bool Solve() {
        struct Seen {
            Node* node;
            std::uint32_t length;
        };
        std::vector<Seen> post;
        PostOrder(m_root.get(), [&](Node* n) {
            n->mark = None;
            post.push_back({n, Height(n->smaller.get()) + Height(n->greater.get())});
        });
        std::uint32_t best = 0;
        for (const Seen& s : post)
            best = std::max(best, s.length);
        if (best == 0)
            return true;
        const auto apex =
            std::find_if(post.begin(), post.end(), [&](const Seen& s) { return s.length == best; });
        const bool tie =
            std::any_of(apex + 1, post.end(), [&](const Seen& s) { return s.length == best; });
        if (tie) {
            Chain(apex->node);
        } else {
            apex->node->mark = Path;
            Chain(apex->node->smaller.get());
            Chain(apex->node->greater.get());
        }
        Redraw();
        return false;
    }

    void DeleteSelected() {
        std::vector<std::uint32_t> order;
        PostOrder(m_root.get(), [&](Node* n) {
            if (n->mark == Path)
                order.push_back(n->key);
        });
        // Each removal may copy a walked key into a node not yet walked; the program's walk
        // visits nodes, not keys, so removals happen in this same order of original nodes.
        for (std::uint32_t key : order) {
            std::unique_ptr<Node>* link = &m_root;
            while ((*link)->key != key)
                link = key > (*link)->key ? &(*link)->greater : &(*link)->smaller;
            RemoveAt(*link);
        }
        Redraw();
    }

    // Every redraw shows a highlight once and clears it.
    void Redraw() {
        PostOrder(m_root.get(), [](Node* n) {
            if (n->mark == Highlight)
                n->mark = None;
        });
    }

    // "key*count!mark(smaller,greater)", as the test prints the real tree.
    std::string Shape() const { return Shape(m_root.get()); }

private:
    struct Node {
        explicit Node(std::uint32_t k) : key(k) {}
        std::uint32_t key, count = 1, mark = None;
        std::unique_ptr<Node> smaller, greater;
    };

    // One occurrence of the node's key; true when the key left the tree.
    bool RemoveAt(std::unique_ptr<Node>& link) {
        Node& n = *link;
        if (n.count > 1) {
            --n.count;
            return false;
        }
        if (n.greater || n.smaller) {
            const bool succ = n.greater != nullptr;
            std::unique_ptr<Node>* r = succ ? &n.greater : &n.smaller;
            while (succ ? (*r)->smaller : (*r)->greater)
                r = succ ? &(*r)->smaller : &(*r)->greater;
            n.key = (*r)->key, n.count = (*r)->count, n.mark = (*r)->mark;
            std::unique_ptr<Node> rest = std::move(succ ? (*r)->greater : (*r)->smaller);
            *r = std::move(rest);
        } else {
            link.reset();
        }
        --nNodes;
        return true;
    }

    void Chain(Node* n) {
        while (n) {
            n->mark = Path;
            const std::uint32_t s = Height(n->smaller.get()), g = Height(n->greater.get());
            n = s == g ? nullptr : s > g ? n->smaller.get() : n->greater.get();
        }
    }

    static std::uint32_t Height(const Node* n) {
        return n ? 1 + std::max(Height(n->smaller.get()), Height(n->greater.get())) : 0;
    }

    template <class F> static void PostOrder(Node* n, F&& f) {
        if (!n)
            return;
        PostOrder(n->smaller.get(), f);
        PostOrder(n->greater.get(), f);
        f(n);
    }

    static std::string Shape(const Node* n) {
        if (!n)
            return "";
        std::string s = std::to_string(n->key);
        s += '*';
        s += std::to_string(n->count);
        s += '!';
        s += std::to_string(n->mark);
        if (n->smaller || n->greater) {
            s += '(';
            s += Shape(n->smaller.get());
            s += ',';
            s += Shape(n->greater.get());
            s += ')';
        }
        return s;
    }

    std::unique_ptr<Node> m_root;
};
