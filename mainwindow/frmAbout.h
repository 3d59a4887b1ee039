#pragma once
// The About window: name, description, version, copyright, and the web and mail links, which the
// desktop opens. Clicking the icon or one of the first three labels closes it.

#include <QDialog>

class QLabel;

namespace varnok {

struct GlobalParameter;
struct Platform;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const GlobalParameter& g, Platform& platform, QWidget* parent = nullptr);

    QLabel* ab(int i) const { return labels_[i - 1]; }
    QLabel* Picture5() const { return icon_; }

    // Opens the address of a link label (5: web, 6: mail) with the desktop; a failure gives the
    // program's message and the window stays open. Returns whether the desktop took it.
    bool OpenLink(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetUnderlined(QLabel* label, bool on);

    Platform& platform_;
    QLabel* labels_[6] = {};
    QLabel* logo_ = nullptr;
    QLabel* icon_ = nullptr;
};

} // namespace varnok
