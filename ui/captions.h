// The buttons' captions: drawn in DejaVu Sans Bold, black with an antialiased edge cut to three
// caption inks, centred in the flat middle of each face. The generator draws the English captions
// of the pictures with it, and the window redraws them in the player's language.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/window_layout.h"

namespace tarko {

/// The caption's character height at density 1.
inline constexpr int kCaptionPixels = 13;

/// The palette indices of the button strip the captions are drawn with: black, the three edge
/// inks (three parts, half and a quarter black) and the flat face under them.
inline constexpr std::uint8_t kCaptionBlack = 0;
inline constexpr std::uint8_t kCaptionInk75 = 1;
inline constexpr std::uint8_t kCaptionInk50 = 2;
inline constexpr std::uint8_t kCaptionInk25 = 3;
inline constexpr std::uint8_t kCaptionFace = 8;
inline constexpr std::uint8_t kNoInk = 0xFF;

/// The caption of each captioned button, in the order of kButtonPlaces (Minimise has none).
using ButtonCaptions = std::array<QString, kButtonPlaces.size() - 1>;

/// The English captions as the pictures show them ("&" before the underlined letter).
ButtonCaptions EnglishCaptions();

/// `family` (empty: DejaVu Sans Bold, loaded from its file when the system does not know it) at
/// `pixelSize`, bold, antialiased and fully hinted.
QFont CaptionFont(int pixelSize, const QString& family = QString());

/// The area of `place`'s raised or pressed face the caption is centred in, in strip pixels.
QRect CaptionBox(const ButtonPlace& place, bool pressed);

/// The caption's inks over a box of `size`: one palette index per pixel (row by row), kNoInk
/// where the caption leaves the face. Drawn `shift` pixels down and right.
std::vector<std::uint8_t> CaptionInks(QSize size, const QString& text, const QFont& font,
                                      int shift);

/// A caption laid out for a box: its text (a line break where it is split) and font.
struct CaptionFit {
    QString text;
    QFont font;
};

/// Lays out `text` for a caption box of `size` at `k` pixels per strip pixel, so that its ink
/// stays inside the box also when pressed: on one, two or three lines at the largest size that
/// fits (the pictures' size at most), fewer lines first. Lines break after a space, at a soft
/// hyphen (shown as "-") or a zero-width space the translator placed, and, in text without such
/// marks, where a line may break without cutting a word. Japanese and Chinese letters come from
/// Noto Sans CJK.
CaptionFit FitCaption(const QString& text, QSize size, int k);

/// The box around the ink `text` in `font` leaves when centred in a box of `size`, drawn
/// `shift` pixels down and right, relative to the box (empty when it leaves none).
QRect CaptionInkBounds(QSize size, const QString& text, const QFont& font, int shift);

/// Redraws the captions on an indexed button strip of `k` pixels per strip pixel: each face's
/// caption box is cleared to the flat face and the caption drawn anew. English captions are drawn
/// as the generator drew them, so that the strip stays as it was.
void DrawCaptions(QImage& strip, int k, const ButtonCaptions& captions);

}  // namespace tarko
