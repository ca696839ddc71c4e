// Where the Labels, the buttons and the window stand, at a scale of 1 or 2.
#include "ui/labels.h"

namespace tarko {
namespace {

// The members are edges, not sizes, so all four are multiplied: at scale 2 a right edge of 110
// becomes 220, and the width doubles with it.
Rect Scaled(const Rect& rect, int scale) {
    return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

}  // namespace

void LayOutLabels(Labels& labels, int scale) {
    for (int i = 0; i < kLabelCount; ++i) {
        labels[i].plateRect = Scaled(kLabelPlaces[i].plate, scale);
        labels[i].textRect = Scaled(kLabelPlaces[i].text, scale);
    }
}

Labels MakeLabels(int scale, const std::array<std::string, kSeatCount>& names,
                  const std::string& statusText) {
    Labels labels;
    LayOutLabels(labels, scale);
    // Seat number and label index are the same here, so names[2] goes to labels[2]; the status
    // line has its own index and is filled separately.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        labels[seat].text = names[static_cast<std::size_t>(seat)];
    }
    labels[kStatusLine].text = statusText;
    return labels;
}

Rect ButtonRect(int id, int scale) {
    for (const ButtonPlace& place : kButtonPlaces) {
        if (place.id == id) {
            return Scaled(place.rect, scale);
        }
    }
    return {};
}

// A screen smaller than the window gives negative edges: 1024 wide at scale 2 puts left at 512 -
// 640 = -128.
Rect CentredWindowRect(int screenWidth, int screenHeight, int scale) {
    const int left = screenWidth / 2 - kBoardWidth / 2 * scale;
    const int top = screenHeight / 2 - kBoardHeight / 2 * scale;
    return {left, top, left + kBoardWidth * scale, top + kBoardHeight * scale};
}

}  // namespace tarko
