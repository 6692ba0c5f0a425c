/*
 * Finds dialog templates, icons and accelerator tables in the program's built-in module record by
 * linear search on their numbers. The handle given out by AfxFindResourceHandle is that record's
 * address, and the icon and accelerator loaders search whatever record they are handed. Icons are
 * decoded from PNG on first request and kept; the other two are returned as pointers into the
 * record's own tables.
 */
#include "platform/Resources.h"

#include "platform/Unsupported.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "res/ProgramResources.h"

#include <QBuffer>
#include <QImageReader>

#include <map>
#include <memory>

const DialogTemplate* FindDialogTemplate(UINT id) {
    const ModuleRecord& module = ProgramResources();
    for (std::size_t i = 0; i < module.nDialogs; ++i)
        if (module.dialogs[i]->id == id)
            return module.dialogs[i];
    return nullptr;
}

// Both arguments are ignored, as one module holds all the resources.
HINSTANCE AfxFindResourceHandle(LPCSTR, LPCSTR) {
    return &ProgramResources();
}

namespace {

QImage ToImage(const IconImage& icon) {
    // Read as PNG alone: a reader that may guess the format loads every image plugin to
    // ask each, which costs the window's memory for nothing.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(icon.png),
                                               static_cast<qsizetype>(icon.nBytes));
    // The byte array borrows icon.png without copying it; the decoded image has pixels of its own.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The number a resource is named by; the program names every resource by number.
UINT ResourceNumber(LPCSTR lpName, const char* pszCall) {
    // The number travels in the pointer itself: resource 128 arrives as the pointer value 128,
    // while a real string's address lies above 0xFFFF.
    if (!IS_INTRESOURCE(lpName))
        AfxUnsupported(pszCall);
    return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpName));
}

} // namespace

HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    const UINT id = ResourceNumber(lpIconName, "LoadIconA: icons are named by number");
    if (hInstance == nullptr)
        return nullptr;
    // Loaded once and shared, as the system shares icons loaded from resources.
    static std::map<UINT, std::unique_ptr<IconRecord>> loaded;
    if (auto it = loaded.find(id); it != loaded.end())
        return it->second.get();
    for (std::size_t i = 0; i < hInstance->nIcons; ++i) {
        const IconGroup& group = hInstance->icons[i];
        if (group.id != id)
            continue;
        auto record = std::make_unique<IconRecord>();
        for (std::size_t k = 0; k < group.nImages; ++k) {
            const IconImage& image = group.images[k];
            // QImage shares its pixels between copies, so big and small cost no second image. A
            // width other than 32 or 16 is kept in this list alone.
            record->images.push_back(ToImage(image));
            if (image.width == 32)
                record->big = record->images.back();
            else if (image.width == 16)
                record->small = record->images.back();
        }
        // The map keeps ownership and the record never moves, so the handle stays good for later
        // calls and callers must not delete it.
        return (loaded[id] = std::move(record)).get();
    }
    return nullptr;
}

HACCEL LoadAcceleratorsA(HINSTANCE hInstance, LPCSTR lpTableName) {
    const UINT id = ResourceNumber(lpTableName, "LoadAcceleratorsA: tables are named by number");
    if (hInstance == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < hInstance->nAccelerators; ++i)
        if (hInstance->accelerators[i].id == id)
            return &hInstance->accelerators[i];
    return nullptr;
}
