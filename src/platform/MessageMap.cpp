/*
 * Finds a message's handler entry by walking static tables from the object's own class to the
 * root, whose empty table and null base end the search.
 */
#include "platform/MessageMap.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, AfxSig_end, {.cmd = nullptr}}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT nMessage, UINT nCode, UINT nID) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig_end; ++e) {
            if (e->nMessage != nMessage)
                continue;
            const bool bId =
                e->nID == nID || (e->nLastID != 0 && nID >= e->nID && nID <= e->nLastID);
            // Other messages match by number alone; a command also needs its code and id, so id
            // 105 fits an entry with nID 100 and nLastID 110.
            if (nMessage != WM_COMMAND || (e->nCode == nCode && bId))
                return e;
        }
    }
    return nullptr;
}
