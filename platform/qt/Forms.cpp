/*
 * Unloading hides a window and leaves its deletion to the event loop. Pending windows are kept in
 * unloaded_, so the destructor can delete whatever the loop never reached.
 */
#include "platform/qt/Forms.h"

namespace platform {

Forms::~Forms() {
    // No event loop runs any more to carry out pending deletions.
    for (auto& w : unloaded_)
        delete w.data();
    for (auto& [type, w] : loaded_)
        delete w.data();
}

void Forms::unload(std::type_index type) {
    auto it = loaded_.find(type);
    if (it == loaded_.end())
        return;
    QPointer<QWidget> window = it->second;
    loaded_.erase(it);
    if (!window)
        return;
    window->hide();
    window->deleteLater();
    // Dropping entries that are already deleted keeps the list from growing with each unload.
    std::erase_if(unloaded_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    unloaded_.push_back(window);
}

void Forms::unload(QWidget& window) {
    for (const auto& [type, w] : loaded_) {
        if (w.data() == &window) {
            unload(type);
            return;
        }
    }
}

}  // namespace platform
