#pragma once
// What the detailed-calculation window and the explanation windows share: a modal window in the
// text font, holding a frame with a white text surface in it and an "OK" button that closes the
// window. The button is neither the Enter nor the Escape button, and Escape does not close the
// window. Each opening creates the window anew and draws its surface once, on the first
// showing; the surface keeps its drawing for every later repaint and activation.
//
// The surface takes the focus, by Tab or a click, as a picture does: it shows no caret and no
// key does anything there, so a key pressed while it has the focus leaves the window open.

#include <QDialog>

#include <string_view>

class QGroupBox;
class QKeyEvent;
class QPushButton;

namespace varnok {

class PictureBox;

// The order in which Tab walks the two controls that take the focus; the first has the focus
// when the window opens. The frame and the figure boxes take none.
enum class TabOrder { SurfaceThenOk, OkThenSurface };

class TextSurfaceWindow : public QDialog {
    Q_OBJECT
public:
    void Cmd_ok_Click();

protected:
    // The controls, named as given; okCaption is the button's own ("OK", "Ok").
    TextSurfaceWindow(QWidget* parent, std::string_view frameName, std::string_view surfaceName,
                      std::string_view okCaption, TabOrder order);

    // Places the window by its outer rectangle on the screen, frame and title bar included, in
    // the measures the main window's outer rectangle is read in. The desktop frames a window only
    // when it shows it, so the frame is taken to be the one it drew round the main window.
    void SetOuterGeometry(const QRect& outer, const QWidget& mainWindow);

    // True on the first call of this opening only: the caller draws the surface then.
    bool FirstDrawing();
    bool drawn() const { return drawn_; }

    void keyPressEvent(QKeyEvent* event) override;

    QGroupBox* frame_ = nullptr;
    PictureBox* surface_ = nullptr;
    QPushButton* ok_ = nullptr;

private:
    bool drawn_ = false;
};

} // namespace varnok
