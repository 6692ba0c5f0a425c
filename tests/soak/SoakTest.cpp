/*
 * Drives the real dialog with a random mix of commands, resizes and scrolling, and applies each
 * action to CProgramModel and to local copies of the client size and scroll offsets. After each
 * action the two sides are compared, so the test stops at the first one where they part. The
 * offsets are predicted only while the picture fits the canvas; otherwise the dialog's own are
 * checked against their limits and then taken over. One generator feeds all choices, so an added
 * or removed draw changes the whole run after it.
 */
#include "dialog/DialogFixture.h"
#include "soak/ProgramModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// The fallback serves only an unset variable; one set to text that is no number gives 0.
long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : fallback;
}

class SoakTest : public DialogTest {};

// A seeded stream of user actions on the real dialog, each checked against the model: the
// tree's shape, counts and marks, the caption, and the scroll offsets.
TEST_F(SoakTest, RandomActionsAgreeWithTheModel) {
    const long nActions = EnvOr("SOAK_ACTIONS", 3000);
    const auto nSeed = static_cast<std::uint32_t>(EnvOr("SOAK_SEED", 20261221));
    std::mt19937 rng(nSeed);
    CProgramModel model;
    int cx = 502, cy = 240;      // the last accepted client size
    int hpos = 0, vpos = 0;      // the model's scroll offsets
    std::uint32_t keyRange = 40; // small ranges repeat keys; large ones spread them

    auto typedKey = [&]() -> std::pair<QString, std::uint32_t> {
        if (rng() % 25 == 0)
            return {QStringLiteral("x"), 0}; // not a number: key 0
        const std::uint32_t key = rng() % keyRange;
        return {QString::number(key), key};
    };

    // Whether the picture reaches beyond the canvas: the view then ranges over it too.
    const auto beyond = [&] {
        // The canvas is twice the client width and three times its height, 1004 by 720 at the
        // start.
        return dlg->m_nPictureRight > 2 * cx || dlg->m_nPictureBottom > 3 * cy;
    };
    for (long i = 0; i < nActions; ++i) {
        // Taken before the action, which may itself carry the picture over the canvas edge or
        // back.
        const bool bBeyondBefore = beyond();
        bool bLights = false; // the action lit a node
        // Also true at i = 0, so the first range is drawn too.
        if (i % 500 == 0)
            keyRange = rng() % 2 ? 40 : 100000;
        // Out of 100: 40 adds, 10 finds, 20 deletes, 6 solves, 4 removals of the marked, 8
        // resizes, 2 minimises and 10 scrolls. Adds outnumber deletes, so the tree tends to grow.
        const unsigned action = rng() % 100;
        std::string what;
        if (action < 40) {
            auto [text, key] = typedKey();
            what = "Add " + text.toStdString();
            Command(IDC_ADD, text);
            model.Add(key);
            bLights = true;
        } else if (action < 50) {
            auto [text, key] = typedKey();
            what = "Find " + text.toStdString();
            Command(IDC_FIND, text);
            // A key that is not found lights nothing, so the check on the lit node is skipped for
            // it.
            bLights = model.Find(key);
        } else if (action < 70) {
            auto [text, key] = typedKey();
            what = "Delete " + text.toStdString();
            Command(IDC_DELETE, text);
            model.Delete(key);
        } else if (action < 76) {
            what = "Solve";
            BoxSeen seen;
            // Set up before the click, because the box appears while the click is being handled.
            CloseNextMessageBox(seen);
            Click(IDC_SOLVE);
            // model.Solve() also marks the model's path, so this assertion is a step of the run
            // and not just a check.
            ASSERT_EQ(seen.shown, model.Solve()) << "action " << i;
        } else if (action < 80) {
            what = "Delete selected";
            Click(IDC_DELETE_MARKED);
            model.DeleteSelected();
        } else if (action < 88) {
            const int w = 150 + static_cast<int>(rng() % 700),
                      h = 40 + static_cast<int>(rng() % 500);
            what = "Resize " + std::to_string(w) + "x" + std::to_string(h);
            Host()->resize(w, h);
            // Accepted while the horizontal bar keeps its top at 60 and its width at 120.
            if (w != cx || h != cy) {
                // This works out to h of at least 79 and w of at least 256. A refused size leaves
                // cx and cy alone, as later pages and limits follow the last accepted one.
                if (221 + (h - 240) >= 60 && 366 + (w - 502) >= 120) {
                    cx = w, cy = h;
                    model.Redraw();
                }
            }
        } else if (action < 90) {
            what = "Minimise and restore";
            Host()->showMinimized();
            Host()->showNormal();
            model.Redraw();
        } else {
            const bool bH = rng() % 2;
            const UINT code = rng() % 10;
            // At 502 by 240 the pages are 352 and 188, which makes the limits 1004 - 352 = 652 and
            // 720 - 188 = 532.
            const int page = bH ? (360 + cx - 502) - 8 : (208 + cy - 240) - 20;
            const int limit = bH ? Bar(IDC_HSCROLL)->maximum() : Bar(IDC_VSCROLL)->maximum();
            if (!beyond()) {
                ASSERT_EQ(limit, bH ? 2 * cx - page : 3 * cy - page) << "action " << i;
            }
            // The added one lets pos reach the limit itself. It is drawn for all codes, though
            // only code 5 uses it.
            const UINT pos = static_cast<UINT>(rng() % static_cast<unsigned>(limit + 1));
            what = std::string(bH ? "H" : "V") + "scroll " + std::to_string(code);
            dlg->Scroll(bH ? WM_HSCROLL : WM_VSCROLL, code, pos);
            int& p = bH ? hpos : vpos;
            // Codes 6 and 7 move one unit, just as 0 and 1 do; 4, 8 and 9 must leave the offset
            // where it is.
            switch (code) {
            case 0:
            case 6:
                p = p > 0 ? p - 1 : p;
                break;
            case 1:
            case 7:
                p = p < limit ? p + 1 : p;
                break;
            case 2:
                // Pages stop at the ends: with a page of 352, 100 goes back to 0 and 400 to 48;
                // with a limit of 652, 301 goes forward to 652.
                p = p < page ? 0 : p - page;
                break;
            case 3:
                p = p > limit - page ? limit : p + page;
                break;
            case 5:
                p = static_cast<int>(pos);
                break;
            default:
                break;
            }
        }
        ASSERT_EQ(treecheck::Shape(dlg->m_tree.m_pRoot, true), model.Shape())
            << "after " << what << ", action " << i;
        // The model's depth is the greatest reached so far; removals do not lower it.
        ASSERT_EQ(Caption(), CaptionText(model.nNodes, model.nMaxDepth)) << "after " << what;
        if (bBeyondBefore || beyond()) {
            // The view reaches the whole picture, and a node lit is brought into it.
            const QScrollBar *pH = Bar(IDC_HSCROLL), *pV = Bar(IDC_VSCROLL);
            const int pageW = 360 + cx - 502 - 8, pageH = 208 + cy - 240 - 20;
            // The canvas, and the picture with its margin where it reaches beyond it.
            const std::int64_t nRight = beyond() ? dlg->m_nPictureRight + 25 : 0,
                               nBottom = beyond() ? dlg->m_nPictureBottom + 25 : 0;
            ASSERT_EQ(pH->maximum(), std::max<std::int64_t>(2 * cx, nRight) - pageW)
                << "after " << what;
            ASSERT_EQ(pV->maximum(), std::max<std::int64_t>(3 * cy, nBottom) - pageH)
                << "after " << what;
            ASSERT_TRUE(dlg->m_nHPos >= 0 && dlg->m_nHPos <= pH->maximum()) << "after " << what;
            ASSERT_TRUE(dlg->m_nVPos >= 0 && dlg->m_nVPos <= pV->maximum()) << "after " << what;
            if (bLights) {
                // The lit point is in picture coordinates; taking off the offsets gives its place
                // in the view.
                const int x = dlg->m_ptLit.x - dlg->m_nHPos, y = dlg->m_ptLit.y - dlg->m_nVPos;
                ASSERT_TRUE(x >= 0 && x <= pageW && y >= 0 && y <= pageH)
                    << "after " << what << ": the lit node at " << x << "," << y;
            }
            // The model does not work out how far the dialog scrolls to show a node, so it goes on
            // from the dialog's offsets. The two comparisons below therefore test something only
            // when this branch was skipped.
            hpos = dlg->m_nHPos;
            vpos = dlg->m_nVPos;
        }
        ASSERT_EQ(dlg->m_nHPos, hpos) << "after " << what;
        ASSERT_EQ(dlg->m_nVPos, vpos) << "after " << what;
        // Prints the seed with the progress, so a long run can be repeated through SOAK_SEED.
        if (i % 1000 == 999)
            std::fprintf(stderr, "soak: %ld of %ld actions, %u keys, seed %u\n", i + 1, nActions,
                         model.nNodes, nSeed);
    }
}

} // namespace
