// A bare Qt window for comparison with the program's start-up time and memory: linked with the
// same Qt modules, a frameless 640 x 480 window (times the scale given as its one argument) of one
// flat colour, centred on the primary screen as the game's window is.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSoundEffect>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(int scale) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(640 * scale, 480 * scale);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        move(screen.left() + screen.width() / 2 - width() / 2,
             screen.top() + screen.height() / 2 - height() / 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xC8, 0x96, 0x5A));
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Touches Qt Multimedia as the game links it, without opening a device.
    QSoundEffect effect;
    const int scale = argc > 1 && QByteArray(argv[1]) == "2" ? 2 : 1;
    BareWindow window(scale);
    window.show();
    return app.exec();
}
