/*
 * Tells Qt's accessibility how to describe a group frame: the factory wraps a CGroupFrame in an
 * interface that reads name and description from the frame at each query, so changes need no
 * copying here.
 */
#include "platform/qt/ViewAccessible.h"

#include "platform/qt/GroupFrame.h"

#include <QAccessibleWidget>

namespace {

class CViewAccessible : public QAccessibleWidget {
public:
    explicit CViewAccessible(CGroupFrame* frame) : QAccessibleWidget(frame, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        const auto* frame = static_cast<const CGroupFrame*>(widget());
        switch (t) {
        case QAccessible::Name:
            return frame->Title();
        case QAccessible::Description:
            return frame->Description();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    // The frame has no meta-object of its own, so it is known by its type, not its name.
    if (auto* frame = dynamic_cast<CGroupFrame*>(object))
        return new CViewAccessible(frame);
    // Null tells Qt that this factory does not know the object, so it goes on looking.
    return nullptr;
}

} // namespace

void InstallViewAccessible() {
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool bInstalled = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)bInstalled;
}
