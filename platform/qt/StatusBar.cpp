/*
 * Builds a row of sunken QLabel panels, one for each stretch entry, and reaches them by a number
 * that starts at 1.
 */
#include "platform/qt/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace platform {

StatusBar::StatusBar(const std::vector<int>& stretch, QWidget* parent) : QFrame(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        auto* panel = new QLabel(this);
        // Object names follow the numbering from 1, so index 0 is named Panel1.
        panel->setObjectName(QString("Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(90);
        panel->setTextFormat(Qt::PlainText);
        row->addWidget(panel, stretch[i]);
        panels_.push_back(panel);
    }
}

QLabel& StatusBar::Panel(int panel) const {
    // at() throws std::out_of_range for a number outside 1..PanelCount; 0 becomes index -1, which
    // converts to a huge size_t.
    return *panels_.at(panel - 1);
}

QString StatusBar::PanelText(int panel) const {
    return Panel(panel).text();
}

void StatusBar::SetPanelText(int panel, const QString& text) {
    Panel(panel).setText(text);
}

}  // namespace platform
