/*
 * Composes finished scenes from separately drawn pictures. BoardWithMarbles() pastes marbles
 * straight onto a board image, whereas GameWindow() fills in the game's own table and label
 * structures and lets its painting code do the work. GameUnderWay() and WelcomeMarbles() supply
 * fixed marble positions as input. Hole numbers index the layout directly, so they must exist in
 * it.
 */
#include "scene.h"

#include <QPainter>

#include "marbles.h"
#include "ui/board_painter.h"
#include "ui/buttons.h"

namespace assetgen {

QImage BoardWithMarbles(const QImage& board, const QImage& strip, const tarko::BoardLayout& layout,
                        const std::vector<PlacedMarble>& marbles) {
    // The conversion leaves the caller's board untouched and gives PlaceMarble() full RGB pixels
    // for its mask arithmetic. The strip must be the single-density one, since PlaceMarble() steps
    // through it in cells of kCellSize.
    QImage out = board.convertToFormat(QImage::Format_RGB32);
    for (const PlacedMarble& m : marbles) {
        const tarko::Rect& hole = layout.holes[static_cast<std::size_t>(m.hole)];
        PlaceMarble(out, strip, hole.left, hole.top, m.colour);
    }
    return out;
}

QImage GameWindow(const QImage& board, const QImage& buttons, const QImage& strip,
                  const tarko::BoardLayout& layout, const WindowScene& scene) {
    // Painted by the game's own painter, from these pictures.
    tarko::Pictures pictures;
    // The order here is board, marbles, buttons, unlike the parameter list; all three are QImage,
    // so the compiler would not notice a swap.
    pictures.Build({board, strip, buttons}, 1);
    tarko::Board table;
    table.layout = layout;
    // Stops at the shorter list: surplus scene marbles are dropped, and unused table entries keep
    // their defaults.
    for (std::size_t k = 0; k < scene.marbles.size() && k < table.marbles.size(); ++k) {
        tarko::Marble& marble = table.marbles[k];
        marble.hole = layout.holes[static_cast<std::size_t>(scene.marbles[k].hole)];
        marble.colour = scene.marbles[k].colour;
        marble.inPlay = 1;
    }
    std::array<std::string, tarko::kSeatCount> names;
    for (std::size_t s = 0; s < names.size(); ++s) {
        names[s] = scene.names[s].toStdString();
    }
    const tarko::Labels labels = tarko::MakeLabels(1, names, scene.status.toStdString());
    QImage out;
    tarko::PaintWindow(out, tarko::Scene{table, labels}, pictures);
    // Opened only after PaintWindow() has filled the image, because a null image cannot be painted
    // on.
    QPainter p(&out);
    for (const tarko::ButtonPlace& button : tarko::kButtonPlaces) {
        // Each button is drawn from the origin, so the shift to its corner is undone before the
        // next one; otherwise the offsets would add up.
        p.save();
        p.translate(button.rect.left, button.rect.top);
        tarko::DrawButton(p, button.id, false, scene.dieValue > 0, scene.dieValue, pictures);
        p.restore();
    }
    return out;
}

WindowScene GameUnderWay() {
    WindowScene scene;
    scene.names = {"Player", "Ozzo", "Tavin", "Nubbs"};
    scene.status = "Player's turn.";
    scene.dieValue = 6;
    // Waiting marbles sit at the corner end of their start areas: marbles leave from the end
    // next to the cross, and captured ones queue at the corner end.
    scene.marbles = {{2, 0},  {3, 0},  {19, 0}, {75, 0}, {6, 1},  {7, 1},  {61, 1}, {46, 1},
                     {10, 2}, {11, 2}, {83, 2}, {33, 2}, {14, 3}, {15, 3}, {26, 3}, {72, 3}};
    return scene;
}

std::vector<PlacedMarble> WelcomeMarbles() {
    std::vector<PlacedMarble> marbles;
    for (int n = tarko::kFirstTrackHole; n < tarko::kHoleCount; ++n) {
        // Colours repeat every six holes: hole 26 gets 11 % 6 = 5 and hole 27 gets 0. Below 15 the
        // remainder could turn negative and name no cell.
        marbles.push_back({n, (n - 15) % kMarbleColours});
    }
    return marbles;
}

}  // namespace assetgen
