#pragma once
// The two caption tables: every window text in English and in Norwegian, the member captions by
// connection type, and the language-dependent texts of the About window and the report header.

#include "GlobalParameter.h"

#include <functional>
#include <span>
#include <string_view>

namespace varnok {

enum class CaptionWindow { Main, ClassChoice };

struct CaptionRow {
    CaptionWindow window;
    std::string_view control; // "" for the window's own caption
    std::string_view english;
    std::string_view norwegian;
};

// The rows in the order the tables set them; the member captions come from SetMemberCaptions.
std::span<const CaptionRow> CaptionTable();

// Sets a caption of a control of a window; the window decides what a control is.
using CaptionSetter = std::function<void(CaptionWindow, std::string_view control, std::string_view text)>;

// The six member captions of the main window (Fra_snitt_1, Fra_dim_1, Fra_snitt_2, Fra_dim_2,
// Fra_b1_h1, Fra_b2_h2) for a connection type 1..5 in a language, through `set`; nothing for
// another type.
void SetMemberCaptions(int connectionType, bool english, const CaptionSetter& set);

// SetCaptionsEng and SetCaptionsNor: the captions through `set`, then LoadDurationText and the
// About texts into the state.
void SetCaptionsEng(GlobalParameter& g, const CaptionSetter& set);
void SetCaptionsNor(GlobalParameter& g, const CaptionSetter& set);

// The maker's texts, the same in both languages.
inline constexpr std::string_view kAboutCopyright = "Copyright (C) Varnok developers";
inline constexpr std::string_view kAboutWeb = "https://varnok.example.org";
inline constexpr std::string_view kAboutMail = "support@varnok.example.org";

} // namespace varnok
