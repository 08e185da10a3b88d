/*
 * Qt form of the loader's file-open dialog: openFile shows a Qt open dialog over the stored parent
 * widget and turns a cancel into an empty result.
 */
#pragma once
#include <QWidget>

#include "loader/ui/LoaderDialogs.h"

namespace loader {

class QtLoaderDialogs : public LoaderDialogs {
public:
    explicit QtLoaderDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override;

private:
    QWidget* parent_;
};

}  // namespace loader
