// The pictures of one board style at one scale and one device pixel ratio, made ready to copy in
// device pixels: the board surface with the marble band under it, the button surface, and the
// label font. The 2x pictures are read only when the density asks for them.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>

#include "ui/captions.h"

namespace tarko {

inline constexpr int kBoardStyleCount = 3;  // 0 wooden, 1 marble, 2 blue
inline constexpr int kMarbleColourCount = 6;
inline constexpr int kMaskCell = 6;  // the cell of the marble strip that is black on the disc
inline constexpr int kBandHeight = 25;
inline constexpr int kButtonStripWidth = 102;
inline constexpr int kButtonStripHeight = 486;
inline constexpr int kLabelFontPixels = 14;

/// The three source pictures of a style as read from the resources, at `density` pixels per
/// board pixel (the sizes below times the density).
struct PictureSources {
    QImage board;        // 640 x 480
    QImage marbleStrip;  // 175 x 25: cells red, blue, green, yellow, purple, black, mask
    QImage buttonStrip;  // 102 x 486
    int density = 1;
};

/// Reads the pictures of `boardStyle` from the resources at `density` 1 (pictures/NNN.bmp) or 2
/// (pictures/2x/NNN.bmp); a style outside 0..2 reads style 0's. A missing picture stays null.
PictureSources ReadPictureSources(int boardStyle, int density = 1);

/// The density of the pictures a surface of `scale` at device pixel ratio `ratio` is built from:
/// 1 only for the small board at a ratio of 1, else 2.
int SourceDensity(int scale, double ratio);

/// Returns `source` as RGB32 with every pixel repeated as a square of scale x scale; no smoothing.
QImage Enlarge(const QImage& source, int scale);

/// Everything the window draws from, built once per style, scale and device pixel ratio. The
/// surfaces are in device pixels: a window pixel at the scale is `ratio` device pixels wide.
class Pictures {
public:
    /// Builds the surfaces and the font for `boardStyle`, `scale` (1 or 2) and the device pixel
    /// ratio `ratio` from the resources (the 2x pictures unless both are 1), replacing whatever
    /// was held. A style outside 0..2 is drawn as style 0.
    void LoadPictures(int boardStyle, int scale, double ratio = 1.0);

    /// Builds the surfaces and the font from pictures given by the caller (the tests' own).
    /// Pictures at another density than the surfaces' are enlarged pixel by pixel when the
    /// factor is whole and the ratio 1 or 2, else scaled smoothly. A null picture leaves its part
    /// of the surfaces black.
    void Build(const PictureSources& sources, int scale, double ratio = 1.0);

    /// Draws `captions` on the buttons from now on, in place of the captions the pictures carry
    /// (the English ones drawn again are the pictures' own), rebuilding the button surface when
    /// they change. Only an indexed button strip, as the resources hold, is recaptioned.
    void SetCaptions(const ButtonCaptions& captions);
    const ButtonCaptions& captions() const { return captions_; }

    /// Gives back the surfaces and the font; IsLoaded() is false afterwards.
    void ReleasePictures();

    bool IsLoaded() const { return loaded_; }
    int scale() const { return scale_; }
    /// Device pixels per window pixel.
    double ratio() const { return ratio_; }
    /// Device pixels per board pixel of the 640 x 480 board: the scale times the ratio.
    double density() const { return scale_ * ratio_; }

    /// The window coordinate `v` in device pixels (rounded).
    int ToDevice(int v) const;
    /// A window rectangle in device pixels: each edge rounded on its own, so neighbours meet.
    QRect ToDevice(const QRect& window) const;
    /// A rectangle of the 1x button strip (or board) in the surfaces' device pixels.
    QRect StripToDevice(const QRect& strip) const;

    /// 640 x 480 times the density, RGB32, with a band of marble cells below it: the board in
    /// device pixels, then the cells at x 0, e, 2e, ... (e = MarbleEdge()).
    const QImage& boardSurface() const { return board_; }

    /// 102 x 486 times the density, RGB32: button faces, the minimise cells and the label plate.
    const QImage& buttonSurface() const { return buttons_; }

    /// DejaVu Sans Bold with a character height of 14 times the density, in device pixels.
    const QFont& labelFont() const { return font_; }

    /// The edge of a marble cell in device pixels: 25 times the density, rounded.
    int MarbleEdge() const;
    /// The square of marble cell `cell` (0..5 a colour, 6 the mask) in the board surface.
    QRect MarbleCell(int cell) const;

    /// Marble `cell` as an ARGB32 premultiplied picture of edge x edge pixels, transparent
    /// outside the disc: for drawing marbles where raster operations are not at hand.
    QImage MarbleSprite(int cell, int edge) const;

private:
    void BuildButtons();

    // The captions are drawn into the button surface once per language, style, scale and ratio
    // (here, from the strip as read); painting a button only copies its face, never lays out text.
    ButtonCaptions captions_;
    QImage buttonSource_;
    int sourceDensity_ = 1;
    bool smooth_ = false;
    QImage board_;
    QImage buttons_;
    QFont font_;
    int scale_ = 1;
    double ratio_ = 1.0;
    bool loaded_ = false;
};

}  // namespace tarko
