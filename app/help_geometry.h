// The help window's size, and the widest picture a help page may show in it.
#pragma once

namespace tarko {

inline constexpr int kHelpWindowWidth = 720;
inline constexpr int kHelpWindowHeight = 540;
/// The contents list beside the page.
inline constexpr int kHelpContentsWidth = 170;
/// What the page keeps of the window's width beside the contents, less its margins and a
/// vertical scroll bar: every help picture is at most this wide.
inline constexpr int kHelpPictureWidth = 480;

}  // namespace tarko
