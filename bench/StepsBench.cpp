#include "bench/Paired.h"
#include "platform/Translate.h"
#include "res/Resource.h"
#include "steps/CommandSteps.h"
#include "support/Chains.h"
#include "support/Probe.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

// What the steps cost: with steps off, a command must take no longer than its own work; with
// steps on, a Find's steps are prepared in at most twice the time of the Find itself.

namespace {

// The program's dialog, able to run Add's own work as it was before commands had steps: the
// undo step around the insert and the redraw, and nothing else.
class CStepsBenchDlg : public CMainDlg {
public:
    CStepsBenchDlg()
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr) {}
    void AddsItsOwnWork() {
        const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
        Undoable(AfxFormatText(AfxTranslate("Undo", "добавление %1"), {std::to_string(nKey)}), [&] {
            m_tree.Insert(nKey)->m_pInfo->nMark = MARK_HIGHLIGHT;
            Redraw(50, 20);
        });
    }
};

std::shared_ptr<CStepsBenchDlg> MakeDialog() {
    auto dlg = std::make_shared<CStepsBenchDlg>();
    dlg->Create(IDD_MAIN);
    probe::Widget(*dlg)->resize(502, 240);
    QApplication::processEvents();
    return dlg;
}

// A dialog with n random keys; each run adds one more, which the next run's preparation
// takes out again, so that every Add is made at n keys.
WorkloadMaker Adds(long n, bool bCommand) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CStepsBenchDlg> dlg = MakeDialog();
        auto rng = std::make_shared<std::mt19937>(7);
        for (long i = 0; i < n; ++i)
            dlg->m_tree.Insert((*rng)());
        dlg->Redraw(50, 20);
        auto nLast = std::make_shared<std::uint32_t>(0);
        auto bAdded = std::make_shared<bool>(false);
        Workload work;
        work.prepare = [dlg, rng, nLast, bAdded] {
            if (*bAdded) {
                dlg->m_tree.m_pParent = nullptr;
                dlg->m_tree.Remove(dlg->m_tree.Locate(false, dlg->m_tree.m_pRoot, *nLast));
            }
            *nLast = (*rng)();
            *bAdded = true;
            dlg->SetDlgItemTextA(IDC_KEY, std::to_string(*nLast).c_str());
        };
        if (bCommand)
            work.run = [dlg] { dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_ADD, BN_CLICKED), 0); };
        else
            work.run = [dlg] { dlg->AddsItsOwnWork(); };
        return work;
    };
}

// The Find of the chain's far end with steps off, and the preparation of its steps.
WorkloadMaker ChainFinds(std::uint32_t n, bool bSteps) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CStepsBenchDlg> dlg = MakeDialog();
        treecheck::LinkChain(dlg->m_tree, n);
        dlg->Redraw(50, 20);
        dlg->SetDlgItemTextA(IDC_KEY, std::to_string(n - 1).c_str());
        if (bSteps)
            return Workload{[dlg, n] {
                const steps::CommandSteps s =
                    steps::SearchSteps(steps::Command::Find, dlg->m_tree.m_pRoot, n - 1);
                benchmark::DoNotOptimize(s.arrSteps.data());
            }};
        return Workload{
            [dlg] { dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_FIND, BN_CLICKED), 0); }};
    };
}

// Solve's steps on a chain, at the command's end: a step back and on again, which draws one
// frame and the end, against two redraws of the tree. A frame is made from the one before it,
// so going back costs the redraw and the step between, however far into the command.
WorkloadMaker SolveStepsBackAndOn(std::uint32_t n, bool bSteps) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CStepsBenchDlg> dlg = MakeDialog();
        treecheck::LinkChain(dlg->m_tree, n);
        dlg->Redraw(50, 20);
        if (!bSteps)
            return Workload{[dlg] {
                dlg->Redraw(50, 20);
                dlg->Redraw(50, 20);
            }};
        dlg->m_bShowSteps = TRUE;
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_SOLVE, BN_CLICKED), 0);
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_STEPS_LAST, BN_CLICKED), 0);
        return Workload{[dlg] {
            dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_STEPS_BACK, BN_CLICKED), 0);
            dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_STEPS_NEXT, BN_CLICKED), 0);
        }};
    };
}

[[maybe_unused]] const bool g_bRegistered = [] {
    RegisterPair("AddStepsOff/1000", Adds(1000, true), "AddsOwnWork/1000", Adds(1000, false), 1.05);
    RegisterPair("FindStepsPrepared/chain/1000000", ChainFinds(1'000'000, true),
                 "FindStepsOff/chain/1000000", ChainFinds(1'000'000, false), 2.0);
    RegisterPair("SolveStepBackAndOn/chain/100000", SolveStepsBackAndOn(100'000, true),
                 "TwoRedraws/chain/100000", SolveStepsBackAndOn(100'000, false), 1.5);
    return true;
}();

} // namespace
