#pragma once
#include <QFrame>
#include <QString>
#include <vector>

class QLabel;

namespace platform {

// A status bar of sunken text panels, numbered from 1 as the system names them.
class StatusBar : public QFrame {
    Q_OBJECT
public:
    // stretch: for each panel, its share of the width (0 keeps it narrow).
    StatusBar(const std::vector<int>& stretch, QWidget* parent);

    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);
    QLabel& Panel(int panel) const;
    int PanelCount() const { return static_cast<int>(panels_.size()); }

private:
    std::vector<QLabel*> panels_;
};

}  // namespace platform
