#include "bench/LayoutWalk.h"
#include "bench/Paired.h"
#include "res/Resource.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

// What Add, Find and Delete cost as the tree grows, in the real dialog from the button's
// message to the frame handed to the X server; and what their steps to undo hold.

namespace {

using Layout = CMainDlg::Layout;

// Redraws the window as a command's redraw does, none of its nodes lit.
void RedrawUnlit(CMainDlg& dlg) {
    dlg.m_onlyLit = CMainDlg::OnlyLit{false, 0};
    dlg.Redraw(50, 20);
}

// A dialog with n random keys, or the rising chain 0, 1, ..., n - 1, in the layout, its tree
// counted in key order as the first command there counts it.
std::shared_ptr<CMainDlg> DialogWithKeys(long n, bool bChain = false,
                                         Layout layout = Layout::Compact) {
    auto dlg = std::make_shared<CMainDlg>(dialogshape::kXScale, dialogshape::kYScale,
                                          dialogshape::kBack, dialogshape::kScrollView, nullptr);
    dlg->Create(IDD_MAIN);
    probe::Widget(*dlg)->resize(502, 240);
    std::mt19937 rng(5);
    for (long i = 0; i < n; ++i)
        dlg->m_tree.Insert(bChain ? static_cast<std::uint32_t>(i) : rng());
    dlg->SetLayout(layout, FALSE);
    if (layout == Layout::KeyOrder)
        dlg->m_tree.KeepCounts();
    RedrawUnlit(*dlg);
    QApplication::processEvents();
    return dlg;
}

// The command clicked, and the frame it asks for painted and sent.
void Click(CMainDlg& dlg, int nID) {
    dlg.SendMessageA(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
    QCoreApplication::sendPostedEvents(probe::Widget(dlg), QEvent::UpdateRequest);
}

enum class Kind { Add, Find, Delete };

// The command on a tree of n random keys that stays of n keys: an Add's key is taken out
// again, a deleted one put back, before the next run (untimed).
WorkloadMaker Commands(Kind kind, long n, bool bChain = false, Layout layout = Layout::Compact) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CMainDlg> dlg = DialogWithKeys(n, bChain, layout);
        auto rng = std::make_shared<std::mt19937>(11);
        auto nKey = std::make_shared<std::uint32_t>(0);
        auto bPending = std::make_shared<bool>(false);
        Workload work;
        work.prepare = [=] {
            CDisplayTree& tree = dlg->m_tree;
            if (*bPending && kind == Kind::Add) {
                tree.m_pParent = nullptr;
                tree.Remove(tree.Locate(false, tree.m_pRoot, *nKey));
            } else if (*bPending && kind == Kind::Delete) {
                tree.Insert(*nKey);
            }
            // The window as a command leaves it: drawn from the tree it shows.
            if (*bPending && kind != Kind::Find)
                RedrawUnlit(*dlg);
            // Find and Delete take a key of the tree: the root's, or one on its way down.
            *nKey = (*rng)();
            if (kind != Kind::Add) {
                const CTreeNode* p = tree.m_pRoot;
                for (std::uint32_t nDown = *nKey % 20; nDown > 0 && p != nullptr; --nDown) {
                    const CTreeNode* pNext = (nDown & 1) ? p->m_pSmaller : p->m_pGreater;
                    if (pNext == nullptr)
                        break;
                    p = pNext;
                }
                *nKey = p->m_nKey;
            }
            *bPending = true;
            dlg->SetDlgItemTextA(IDC_KEY, std::to_string(*nKey).c_str());
        };
        const int nID = kind == Kind::Add ? IDC_ADD : kind == Kind::Find ? IDC_FIND : IDC_DELETE;
        work.run = [dlg, nID] { Click(*dlg, nID); };
        return work;
    };
}

// The bytes the history holds after 1,000 Adds of one key each on a tree of n keys.
void BM_HistoryBytesAfter1000Adds(benchmark::State& state) {
    const long n = state.range(0);
    double nKiB = 0;
    for (auto _ : state) {
        std::shared_ptr<CMainDlg> dlg = DialogWithKeys(n);
        std::mt19937 rng(3);
        for (int i = 0; i < 1000; ++i) {
            dlg->SetDlgItemTextA(IDC_KEY, std::to_string(rng()).c_str());
            dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_ADD, BN_CLICKED), 0);
        }
        nKiB = static_cast<double>(dlg->m_history.Bytes()) / 1024;
    }
    state.counters["value"] = nKiB;
    state.counters["budget"] = n == 0 ? 64 : 1024;
    state.SetLabel("KiB");
}
BENCHMARK(BM_HistoryBytesAfter1000Adds)->Arg(0)->Arg(100000)->Iterations(1);

// One undo of an Add on a tree of 100,000 keys, to the frame handed to the X server.
void BM_UndoAt100000(benchmark::State& state) {
    std::shared_ptr<CMainDlg> dlg = DialogWithKeys(100000);
    double dMs = 0;
    int nRuns = 0;
    for (auto _ : state) {
        dlg->SetDlgItemTextA(IDC_KEY, "12345");
        Click(*dlg, IDC_ADD);
        QElapsedTimer timer;
        timer.start();
        Click(*dlg, ID_EDIT_UNDO);
        dMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        ++nRuns;
    }
    state.counters["value"] = dMs / nRuns;
    state.counters["budget"] = 50;
    state.SetLabel("ms");
}
BENCHMARK(BM_UndoAt100000)->Iterations(20);

// Opening the tree's facts window on a tree of 1,000,000 random keys (F2), to its text set.
void BM_FactsOpenAt1000000(benchmark::State& state) {
    std::shared_ptr<CMainDlg> dlg = DialogWithKeys(1'000'000);
    double dMs = 0;
    int nRuns = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_FACTS, BN_CLICKED), 0);
        dMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        ++nRuns;
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_FACTS, BN_CLICKED), 0); // closed again
        QApplication::processEvents();
    }
    state.counters["value"] = dMs / nRuns;
    state.counters["budget"] = 100;
    state.SetLabel("ms");
}
BENCHMARK(BM_FactsOpenAt1000000)->Iterations(5);

// The redraw in key order that a command or a new canvas makes, on a tree of n keys.
WorkloadMaker Redraws(long n, bool bChain) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CMainDlg> dlg = DialogWithKeys(n, bChain, Layout::KeyOrder);
        return Workload{[dlg] {
            RedrawUnlit(*dlg);
            QCoreApplication::sendPostedEvents(probe::Widget(*dlg), QEvent::UpdateRequest);
        }};
    };
}

// The floor of a command on a tree of n keys: the bare layout walk of a plain tree of the same
// shape, which every redraw of the compact picture must make.
WorkloadMaker BareWalks(long n, bool bChain) {
    // The dialog's keys come from the same seed.
    return [=]() -> std::optional<Workload> { return BareLayoutWalk(n, 5, bChain); };
}

[[maybe_unused]] const bool g_bRegistered = [] {
    const std::pair<Kind, const char*> kinds[] = {
        {Kind::Add, "Add"}, {Kind::Find, "Find"}, {Kind::Delete, "Delete"}};
    for (const auto& [kind, name] : kinds)
        for (long n : {100000, 1000000})
            for (bool bChain : {false, true}) {
                const std::string at = std::string(bChain ? "/chain/" : "/") + std::to_string(n);
                RegisterPair(name + at, Commands(kind, n, bChain), "LayoutWalk" + at,
                             BareWalks(n, bChain), 1.6);
            }
    // In key order a command costs what it shows and the depth, not the tree: at 1,000,000
    // keys against the same command at 1,000.
    for (const auto& [kind, name] : kinds)
        for (bool bChain : {false, true}) {
            const std::string at = std::string(bChain ? "InOrder/chain/" : "InOrder/");
            RegisterPair(name + at + "1000000", Commands(kind, 1000000, bChain, Layout::KeyOrder),
                         name + at + "1000", Commands(kind, 1000, bChain, Layout::KeyOrder), 2);
        }
    for (bool bChain : {false, true}) {
        const std::string at = std::string(bChain ? "RedrawInOrder/chain/" : "RedrawInOrder/");
        RegisterPair(at + "1000000", Redraws(1000000, bChain), at + "1000", Redraws(1000, bChain),
                     2);
    }
    return true;
}();

} // namespace
