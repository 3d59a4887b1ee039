#include "MainLayout.h"

#include <algorithm>

namespace varnok {

namespace {

using K = ControlKind;

// The stored design of the window. Geometry that WritefrmInput1 replaces is given here only as a
// starting value; the sizes that its formulas read (label widths, list widths, the width of
// the connection panel) are the ones the layout depends on.
const std::vector<ControlEntry> kControls = {
    // Window level
    {"fra_input", "", K::Frame, "Input", {0, 0, 6900, 10300}},
    {"Fra_results", "", K::Frame, "Resultater", {7000, 0, 8100, 10300}},

    // Input column, header
    {"lbl_prosjekt", "fra_input", K::Label, "Prosjekt navn", {120, 200, 2000, 195}},
    {"txtprosjekt", "fra_input", K::TextBox, "", {120, 400, 5400, 160}},
    {"lblid", "fra_input", K::Label, "Identifikasjon", {120, 560, 2000, 180}},
    {"txtid", "fra_input", K::TextBox, "", {120, 800, 5400, 200}},

    // Fasteners, bolt
    {"Fra_valg_bolt_bulldog", "fra_input", K::Frame, "Valg av boltesystem", {120, 1050, 1700, 1130}},
    {"Opt_bolt_bulldog(0)", "Fra_valg_bolt_bulldog", K::Option, "Bare bolter", {120, 260, 1500, 255}},
    {"Opt_bolt_bulldog(1)", "Fra_valg_bolt_bulldog", K::Option, "Bolter og tannede forbinder", {120, 600, 1500, 450}},
    {"Fra_bolter", "fra_input", K::Frame, "Boltedata", {1900, 1050, 1850, 1130}},
    {"Comb_bolter", "Fra_bolter", K::List, "", {100, 260, 1650, 315}},
    // Two lines high: "Number of bolts" wraps within the list's left.
    {"Lbl_ant_bolt", "Fra_bolter", K::Label, "Antall bolter", {100, 650, 1000, 400}},
    {"Comb_ant_bolt", "Fra_bolter", K::List, "", {1100, 650, 650, 315}},

    // Material
    {"Fra_material", "fra_input", K::Frame, "Trekvalitet", {120, 2190, 6700, 720}},
    {"cboMat", "Fra_material", K::List, "", {120, 270, 1500, 315}},
    {"Lbl_fc90k1(0)", "Fra_material", K::Label, "gm =", {1850, 300, 450, 255}},
    {"lbl_gm", "Fra_material", K::Label, "", {2300, 300, 600, 255}},
    {"Lbl_fc90k1(1)", "Fra_material", K::Label, "fc90k =", {3000, 300, 700, 255}},
    {"Lbl_fc90k2", "Fra_material", K::Label, "", {3700, 300, 600, 255}},
    {"Lbl_densitet1", "Fra_material", K::Label, "Densitet =", {4450, 300, 1000, 255}},
    {"lbl_densitet2", "Fra_material", K::Label, "", {5450, 300, 700, 255}},

    // Member sizes
    {"Fra_dim_main", "fra_input", K::Frame, "Dimensjoner", {120, 2950, 6700, 1750}},
    {"Opt_stand", "Fra_dim_main", K::Option, "Standard dimensioner", {30, 350, 1170, 525}},
    {"Opt_valg", "Fra_dim_main", K::Option, "Valgfrie dimensjoner", {30, 880, 1170, 525}},
    {"Fra_standard", "Fra_dim_main", K::Frame, "Standard", {1200, 120, 1600, 1560}},
    {"Fra_b1_h1", "Fra_standard", K::Frame, "Overgurt bxh", {100, 190, 1430, 620}},
    {"cboProf1", "Fra_b1_h1", K::List, "", {70, 190, 1290, 315}},
    {"Fra_b2_h2", "Fra_standard", K::Frame, "Undergurt bxh", {100, 830, 1430, 650}},
    {"cboProf2", "Fra_b2_h2", K::List, "", {70, 230, 1290, 315}},
    {"Fra_valgfri", "Fra_dim_main", K::Frame, "Valgfri (mm)", {2880, 120, 3735, 1560}},
    {"Pic_Dim", "Fra_valgfri", K::Panel, "", {110, 230, 3550, 1250}},
    {"Fra_dim_1", "Pic_Dim", K::Frame, "Overgurt ", {70, 5, 1700, 1200}},
    {"Pic_dim_1", "Fra_dim_1", K::Panel, "", {85, 180, 1530, 960}},
    {"Lbl_b1", "Pic_dim_1", K::Label, "b1 =", {15, 80, 420, 255}},
    {"Txt_b1", "Pic_dim_1", K::TextBox, "", {460, 80, 900, 285}},
    {"Lbl_h1", "Pic_dim_1", K::Label, "h1 =", {15, 530, 420, 255}},
    {"Txt_h1", "Pic_dim_1", K::TextBox, "", {460, 530, 900, 285}},
    {"Fra_dim_2", "Pic_Dim", K::Frame, "Undergurt", {1800, 5, 1700, 1200}},
    {"Pic_dim_2", "Fra_dim_2", K::Panel, "", {85, 180, 1530, 960}},
    {"Lbl_b2", "Pic_dim_2", K::Label, "b2 =", {15, 80, 420, 255}},
    {"Txt_b2", "Pic_dim_2", K::TextBox, "", {460, 80, 900, 285}},
    {"Lbl_h2", "Pic_dim_2", K::Label, "h2 =", {15, 530, 420, 255}},
    {"Txt_h2", "Pic_dim_2", K::TextBox, "", {460, 530, 900, 285}},

    // Classes
    {"Fra_klasse", "fra_input", K::Frame, "Klasser", {120, 4710, 6700, 570}},
    {"Lbl_lastvar_1", "Fra_klasse", K::Label, "Lastvarighetsklasse = ", {80, 230, 1540, 255}},
    {"Lbl_lastvar_2", "Fra_klasse", K::Label, "", {1620, 230, 1340, 255}},
    {"Lbl_klima_1", "Fra_klasse", K::Label, "Klimaklasse =", {3110, 230, 1095, 255}},
    {"Lbl_klima_2", "Fra_klasse", K::Label, "", {4210, 230, 300, 255}},
    {"Lbl_kmod1", "Fra_klasse", K::Label, "kmod=", {4890, 230, 560, 255}},
    {"Lbl_kmod2", "Fra_klasse", K::Label, "", {5500, 215, 700, 255}},

    // Connection type buttons
    {"Fra_type", "fra_input", K::Frame, "Type forbindelse", {120, 5480, 6700, 930}},
    {"Cmd_type(0)", "Fra_type", K::Button, "1", {150, 240, 1200, 615}},
    {"Cmd_type(1)", "Fra_type", K::Button, "2", {1450, 240, 1200, 615}},
    {"Cmd_type(2)", "Fra_type", K::Button, "3", {2750, 240, 1200, 615}},
    {"Cmd_type(3)", "Fra_type", K::Button, "4", {4050, 240, 1200, 615}},
    {"Cmd_type(4)", "Fra_type", K::Button, "5", {5350, 240, 1200, 615}},

    // Connection figure, load, bolt pattern, washer
    {"Fra_forbindelse", "fra_input", K::Frame, "Forbindelse", {120, 6410, 3735, 2890}},
    {"Pic_forbindelse", "Fra_forbindelse", K::PictureBox, "", {120, 200, 3495, 2600}},
    {"Fra_last", "fra_input", K::Frame, "Last (kN,Grader", {3940, 6410, 2900, 1030}},
    {"Pic_last", "Fra_last", K::Panel, "", {30, 200, 2820, 520}},
    {"Lbl_last", "Pic_last", K::Label, "P =", {55, 80, 255, 255}},
    {"Txt_last", "Pic_last", K::TextBox, "", {355, 80, 735, 285}},
    {"Lbl_alp", "Pic_last", K::Label, "alp =", {1140, 80, 375, 255}},
    {"Txt_alp", "Pic_last", K::TextBox, "", {1560, 80, 735, 285}},
    // As wide as the room up to the tension option, for "Compression" on one line.
    {"Opt_trykk", "Fra_last", K::Option, "Trykk", {55, 670, 1280, 255}},
    {"Opt_strekk", "Fra_last", K::Option, "Strekk", {1340, 670, 1200, 255}},
    {"Fra_bolt_alt", "fra_input", K::Frame, "Alternative plassering av bolter", {3940, 7460, 2900, 870}},
    {"Cmd_boltetype(0)", "Fra_bolt_alt", K::Button, "Alt. 1", {250, 330, 1100, 420}},
    {"Cmd_boltetype(1)", "Fra_bolt_alt", K::Button, "Alt. 2", {1550, 330, 1100, 420}},
    {"Fra_skive", "fra_input", K::Frame, "Minimum skive (mm)", {3940, 8350, 2900, 955}},
    {"Lbl_skive_diameter1", "Fra_skive", K::Label, "Diameter=", {150, 240, 1100, 255}},
    {"Lbl_skive_tykk1", "Fra_skive", K::Label, "Tykkelse=", {150, 570, 1100, 255}},
    {"Lbl_skive_diameter2", "Fra_skive", K::Label, "", {1320, 240, 900, 255}},
    {"Lbl_skive_tykk2", "Fra_skive", K::Label, "", {1320, 570, 900, 255}},

    // Single or double members
    {"Fra_bolt_for", "fra_input", K::Frame, "Type snitt", {120, 9300, 6700, 930}},
    {"Fra_snitt_1", "Fra_bolt_for", K::Frame, "Overgurt ", {130, 190, 3185, 700}},
    {"Opt_enk_1", "Fra_snitt_1", K::Option, "Enkelt", {95, 210, 1400, 300}},
    {"Opt_dob_1", "Fra_snitt_1", K::Option, "Dobbelt", {1750, 210, 1400, 300}},
    {"Fra_snitt_2", "Fra_bolt_for", K::Frame, "Undergurt", {3420, 190, 3185, 700}},
    {"Opt_enk_2", "Fra_snitt_2", K::Option, "Enkelt", {95, 210, 1400, 300}},
    {"Opt_dob_2", "Fra_snitt_2", K::Option, "Dobbelt", {1750, 210, 1400, 300}},

    // Connector panel, in front of the input column
    {"Fra_bulldog", "", K::Frame, "Tannet forbinder", {3880, 1050, 3040, 1130}},
    {"Comb_bulldog", "Fra_bulldog", K::List, "", {150, 260, 1815, 315}},
    {"Lbl_bulldog1", "Fra_bulldog", K::Label, "Karakteristisk kapasitet av en enkel forbinder=", {150, 630, 1830, 420}},
    {"Lbl_bulldog2", "Fra_bulldog", K::Label, "", {2000, 630, 900, 255}},

    // Capacity panel
    {"Fra_bolt_kap", "Fra_results", K::Frame, "Kapasitet av forbindelse (kN)", {100, 165, 7940, 1760}},
    {"Lbl_bolt_kap1", "Fra_bolt_kap", K::Label, "Total kapasitet av bolter, Rd =", {80, 260, 2295, 225}},
    {"Lbl_bolt_kap2", "Fra_bolt_kap", K::Label, "", {2765, 260, 650, 225}},
    {"Lbl_bulldog_kap1", "Fra_bolt_kap", K::Label, "Total kapasitet av forbinder, Rd  =", {80, 585, 2295, 225}},
    {"Lbl_bulldog_kap2", "Fra_bolt_kap", K::Label, "", {2765, 585, 650, 225}},
    {"Lbl_bolt_kontroll", "Fra_bolt_kap", K::Label, "Kontroll =", {80, 910, 735, 225}},
    {"Lbl_last_kontroll", "Fra_bolt_kap", K::Label, "", {815, 910, 495, 225}},
    {"Lbl_strek", "Fra_bolt_kap", K::Label, "/", {1360, 860, 135, 225}},
    {"Lbl_Rd_kontroll", "Fra_bolt_kap", K::Label, "", {1495, 910, 375, 225}},
    {"Lbl_pluss", "Fra_bolt_kap", K::Label, "+", {1920, 910, 135, 225}},
    {"Lbl_Rd_bulldog_kontroll", "Fra_bolt_kap", K::Label, "", {2055, 910, 375, 225}},
    {"Lbl_lik", "Fra_bolt_kap", K::Label, "=", {2480, 910, 135, 225}},
    {"Lbl_uf", "Fra_bolt_kap", K::Label, "", {2765, 910, 650, 225}},
    {"Cmd_detail", "Fra_bolt_kap", K::Button, "Detalj resultater", {1190, 1320, 1400, 350}},
    {"Fra_tverr_brudd", "Fra_bolt_kap", K::Frame, "Tverrsnittsbrudd", {3465, 140, 1600, 1580}},
    {"Pic_tverr_brudd", "Fra_tverr_brudd", K::Panel, "", {50, 180, 1520, 1360}},
    {"Check_man", "Pic_tverr_brudd", K::Check, "Manuell input", {75, 70, 1400, 255}},
    {"Lbl_man_he", "Pic_tverr_brudd", K::Label, "he =", {75, 355, 375, 255}},
    {"Txt_man_he", "Pic_tverr_brudd", K::TextBox, "", {950, 355, 495, 285}},
    {"lbl_tverr_1", "Pic_tverr_brudd", K::Label, "Kontroll =", {75, 695, 800, 250}},
    {"Lbl_tverr_2", "Pic_tverr_brudd", K::Label, "", {950, 695, 495, 250}},
    {"Cmd_tverr", "Pic_tverr_brudd", K::Button, "?", {610, 990, 420, 300}},
    {"Fra_nef", "Fra_bolt_kap", K::Frame, "Effektive antall bolter og forbindere", {5115, 140, 2780, 1580}},
    {"Lbl_tot_eff_bolts_1", "Fra_nef", K::Label, "Eff. bolter", {80, 350, 750, 250}},
    {"Lbl_2_nef_max", "Fra_nef", K::Label, "", {930, 350, 405, 250}},
    {"Lbl_tot_eff_bulldog_1", "Fra_nef", K::Label, "Eff. forb.", {1435, 350, 780, 250}},
    {"Lbl_tot_eff_bulldog_2", "Fra_nef", K::Label, "", {2315, 350, 405, 250}},
    {"lbl_txt_avstand", "Fra_nef", K::Label, "Bolte avstand", {100, 745, 600, 360}},
    {"Comb_bolt_avstand", "Fra_nef", K::List, "", {900, 745, 900, 315}},
    {"Cmd_Bolt_eff_bolt", "Fra_nef", K::Button, "?", {920, 1185, 420, 300}},

    // Bolt spacing panel
    {"fra_av_bolter", "Fra_results", K::Frame, "Avstand mellom bolter (mm)", {100, 1925, 7940, 4135}},
    {"Pic_av_bolter", "fra_av_bolter", K::PictureBox, "", {120, 205, 4365, 2480}},
    {"Fra_av_bolter_verdier", "fra_av_bolter", K::Frame, "Min. avstander og kontroll av høyde av staver",
     {4085, 125, 3810, 3930}},
    {"Pic_av_bolter_dif", "Fra_av_bolter_verdier", K::PictureBox, "", {75, 195, 3660, 3655}},

    // Connector spacing panel
    {"Fra_av_bulldog", "Fra_results", K::Frame, "Avstand mellom tannete forbindere (mm)", {100, 6070, 7940, 4135}},
    {"Pic_av_bulldog", "Fra_av_bulldog", K::PictureBox, "", {120, 205, 4365, 2480}},
    {"Fra_av_bulldog_verdier", "Fra_av_bulldog", K::Frame, "Min. avstander og kontroll av høyde av staver",
     {4085, 205, 3810, 3845}},
    {"Pic_av_bulldog_dif", "Fra_av_bulldog_verdier", K::PictureBox, "", {75, 190, 3620, 3575}},
};

} // namespace

const std::vector<ControlEntry>& MainWindowControls() { return kControls; }

MainLayout StoredMainLayout() {
    MainLayout layout;
    for (const ControlEntry& c : kControls) layout.emplace(std::string(c.name), c.stored);
    return layout;
}

double StartWindowWidthTwips(int dpiX) {
    // dpi / 96 x 1024 pixels, in twips of that screen (1440 / dpi to a pixel).
    return dpiX / 96.0 * 1024.0 * (1440.0 / dpiX);
}

double StartWindowHeightTwips(int dpiY) { return dpiY / 96.0 * 0.965 * 768.0 * (1440.0 / dpiY); }

namespace {

// Access to the layout while it is placed: a control's rectangle, a new rectangle for it, or a
// new top-left corner that keeps its size.
class Placer {
public:
    explicit Placer(MainLayout& layout) : layout_(layout) {}
    TwipsRect& at(std::string_view name) { return layout_.find(name)->second; }
    void place(std::string_view name, double left, double top, double width, double height) {
        at(name) = {left, top, width, height};
    }
    void move(std::string_view name, double left, double top) {
        at(name).Left = left;
        at(name).Top = top;
    }

private:
    MainLayout& layout_;
};

// The panels of the input column, top to bottom, in proportion to the column `in`.

// Project name and identification.
void PlaceHeader(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.move("lbl_prosjekt", 0.02 * w, 0.02 * h);
    L.place("txtprosjekt", 0.02 * w, 0.04 * h, 0.79 * w, 0.015 * h);
    L.move("lblid", 0.02 * w, L.at("txtprosjekt").Bottom());
    L.place("txtid", 0.02 * w, L.at("lblid").Bottom() + 50, 0.79 * w, 0.02 * h);
}

// The choice of fastener system, the bolt panel and the connector panel beside it.
void PlaceFastenerPanels(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.place("Fra_valg_bolt_bulldog", 0.02 * w, L.at("txtid").Bottom() + 50, 0.25 * w, 0.11 * h);
    L.at("Opt_bolt_bulldog(1)").Width = 0.9 * L.at("Fra_valg_bolt_bulldog").Width;
    {
        const TwipsRect v = L.at("Fra_valg_bolt_bulldog");
        L.place("Fra_bolter", v.Right() + 50, v.Top, 0.27 * w, v.Height);
    }
    {
        const TwipsRect b = L.at("Fra_bolter");
        L.place("Fra_bulldog", b.Right() + 100, b.Top, 0.44 * w, b.Height);
        const TwipsRect f = L.at("Fra_bulldog");
        L.place("Comb_bulldog", 0.05 * f.Width, 0.23 * f.Height, 1.1 * L.at("Comb_bolter").Width,
                L.at("Comb_bulldog").Height);
        L.move("Lbl_bulldog1", L.at("Comb_bulldog").Left, L.at("Comb_bulldog").Bottom() + 50);
        L.move("Lbl_bulldog2", L.at("Lbl_bulldog1").Right() + 20, L.at("Lbl_bulldog1").Top);
    }
}

// The material, the standard or typed member sizes and the two size pictures.
void PlaceMaterialAndSizes(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.place("Fra_material", L.at("Fra_valg_bolt_bulldog").Left, L.at("Fra_bolter").Bottom(), 0.97 * w,
            0.07 * h);
    L.place("Fra_dim_main", L.at("Fra_material").Left, L.at("Fra_material").Bottom() + 40, 0.97 * w,
            0.17 * h);
    const TwipsRect d = L.at("Fra_dim_main");
    L.place("Fra_standard", 0.18 * d.Width, 0.07 * d.Height, 0.24 * d.Width, 0.89 * d.Height);
    const TwipsRect s = L.at("Fra_standard");
    L.place("Fra_b1_h1", 0.06 * s.Width, 0.12 * s.Height, 0.89 * s.Width, 0.4 * s.Height);
    L.place("Fra_b2_h2", 0.06 * s.Width, 0.53 * s.Height, 0.89 * s.Width, 0.42 * s.Height);
    L.place("Fra_valgfri", 0.43 * d.Width, s.Top, L.at("Fra_valgfri").Width, s.Height);
    const TwipsRect v = L.at("Fra_valgfri");
    L.place("Pic_Dim", 0.03 * v.Width, 0.15 * v.Height, 0.95 * v.Width, 0.8 * v.Height);
    const TwipsRect p = L.at("Pic_Dim");
    L.place("Fra_dim_1", 0.02 * p.Width, 0.005 * p.Height, 0.48 * p.Width, 0.96 * p.Height);
    const TwipsRect d1 = L.at("Fra_dim_1");
    L.place("Pic_dim_1", 0.05 * d1.Width, 0.15 * d1.Height, 0.9 * d1.Width, 0.8 * d1.Height);
    L.place("Fra_dim_2", d1.Right() + 25, d1.Top, d1.Width, d1.Height);
    const TwipsRect d2 = L.at("Fra_dim_2");
    L.place("Pic_dim_2", 0.05 * d2.Width, 0.15 * d2.Height, 0.9 * d2.Width, 0.8 * d2.Height);
    for (const char* n : {"1", "2"}) {
        const TwipsRect pic = L.at(std::string("Pic_dim_") + n);
        const std::string b = std::string("Lbl_b") + n, tb = std::string("Txt_b") + n;
        const std::string hl = std::string("Lbl_h") + n, th = std::string("Txt_h") + n;
        L.move(b, 0.01 * pic.Width, 0.08 * pic.Height);
        L.move(tb, 0.3 * pic.Width, L.at(b).Top);
        L.move(hl, L.at(b).Left, 0.55 * pic.Height);
        L.move(th, L.at(tb).Left, L.at(hl).Top);
    }
    L.move("Opt_stand", 0.005 * d.Width, 0.2 * d.Height);
    L.at("Opt_stand").Width = 0.175 * d.Width;
    L.at("Opt_stand").Height = 0.3 * d.Height;
    L.place("Opt_valg", L.at("Opt_stand").Left, 0.5 * d.Height, L.at("Opt_stand").Width, 0.3 * d.Height);
    L.move("cboProf1", 0.05 * L.at("Fra_b1_h1").Width, 0.3 * L.at("Fra_b1_h1").Height);
    L.move("cboProf2", 0.05 * L.at("Fra_b2_h2").Width, 0.35 * L.at("Fra_b2_h2").Height);
}

// Load-duration and service class with kmod.
void PlaceClasses(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.place("Fra_klasse", 0.02 * w, L.at("Fra_dim_main").Bottom(), 0.97 * w, 0.055 * h);
    const TwipsRect k = L.at("Fra_klasse");
    L.place("Lbl_lastvar_1", 0.012 * k.Width, 0.4 * k.Height, 0.23 * k.Width, L.at("Lbl_lastvar_1").Height);
    const double top = L.at("Lbl_lastvar_1").Top;
    L.place("Lbl_lastvar_2", L.at("Lbl_lastvar_1").Right(), top, 0.2 * k.Width, L.at("Lbl_lastvar_2").Height);
    L.move("Lbl_klima_1", L.at("Lbl_lastvar_2").Right() + 150, top);
    L.move("Lbl_klima_2", L.at("Lbl_klima_1").Right(), top);
    L.move("Lbl_kmod1", 0.73 * k.Width, L.at("Lbl_klima_2").Top);
    L.move("Lbl_kmod2", 0.82 * k.Width, 0.38 * k.Height);
}

// The type buttons and the connection figure.
void PlaceConnection(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.place("Fra_type", L.at("Fra_klasse").Left, 0.53 * h, L.at("Fra_klasse").Width, 0.135 * w);
    L.place("Fra_forbindelse", L.at("Fra_klasse").Left, 0.62 * h, L.at("Fra_forbindelse").Width, 0.28 * h);
    const TwipsRect f = L.at("Fra_forbindelse");
    L.place("Pic_forbindelse", L.at("Pic_forbindelse").Left, 0.07 * f.Height, L.at("Pic_forbindelse").Width,
            0.9 * f.Height);
}

// The load panel beside the connection figure: load, angle and compression or tension.
void PlaceLoadPanel(Placer& L, const TwipsRect& in) {
    const double w = in.Width, h = in.Height;
    L.place("Fra_last", 0.57 * w, L.at("Fra_forbindelse").Top, 0.42 * w, 0.1 * h);
    const TwipsRect l = L.at("Fra_last");
    L.place("Pic_last", 0.01 * l.Width, 0.2 * l.Height, 0.97 * l.Width, 0.5 * l.Height);
    const TwipsRect p = L.at("Pic_last");
    L.move("Lbl_last", 0.02 * p.Width, 0.15 * p.Height);
    const double top = L.at("Lbl_last").Top;
    L.move("Txt_last", L.at("Lbl_last").Right() + 45, top);
    L.move("Lbl_alp", L.at("Txt_last").Right() + 50, top);
    L.move("Txt_alp", L.at("Lbl_alp").Right() + 45, top);
    // The two options take numbers of the inner panel's coordinates, as they come.
    L.move("Opt_trykk", L.at("Lbl_last").Left, 0.65 * l.Height);
    L.move("Opt_strekk", L.at("Lbl_alp").Left + 200, L.at("Opt_trykk").Top);
}

// The bolt and washer panels below the load panel, beside the connection figure.
void PlaceBoltAndWasherPanels(Placer& L) {
    const TwipsRect f = L.at("Fra_forbindelse");
    const TwipsRect l = L.at("Fra_last");
    L.place("Fra_bolt_alt", l.Left, l.Bottom() + 20, l.Width, 0.3 * f.Height);
    const TwipsRect a = L.at("Fra_bolt_alt");
    L.place("Fra_skive", a.Left, a.Bottom() + 20, a.Width, 0.33 * f.Height);
    const TwipsRect s = L.at("Fra_skive");
    L.at("Lbl_skive_diameter1").Top = 0.25 * s.Height;
    L.at("Lbl_skive_tykk1").Top = 0.6 * s.Height;
    L.move("Lbl_skive_diameter2", L.at("Lbl_skive_diameter2").Left, L.at("Lbl_skive_diameter1").Top);
    L.move("Lbl_skive_tykk2", L.at("Lbl_skive_diameter2").Left, L.at("Lbl_skive_tykk1").Top);
}

// The members panel below the connection figure, with the single and doubled options of each.
void PlaceMemberOptions(Placer& L, const TwipsRect& in) {
    const TwipsRect f = L.at("Fra_forbindelse");
    L.place("Fra_bolt_for", f.Left, f.Bottom(), 0.97 * in.Width, 0.09 * in.Height);
    const TwipsRect b = L.at("Fra_bolt_for");
    L.place("Fra_snitt_1", 0.02 * b.Width, 0.2 * b.Height, 0.475 * b.Width, 0.75 * b.Height);
    const TwipsRect s1 = L.at("Fra_snitt_1");
    L.place("Fra_snitt_2", s1.Right() + 100, 0.2 * b.Height, s1.Width, s1.Height);
    for (const char* n : {"1", "2"}) {
        const TwipsRect s = L.at(std::string("Fra_snitt_") + n);
        const std::string single = std::string("Opt_enk_") + n, dbl = std::string("Opt_dob_") + n;
        L.move(single, 0.03 * s.Width, 0.3 * s.Height);
        L.move(dbl, 0.55 * s.Width, L.at(single).Top);
    }
}

// The capacity panel at the top of the results column `res`: the capacities, the check of the
// load against them and the detail button.
void PlaceCapacityPanel(Placer& L, const TwipsRect& res) {
    L.place("Fra_bolt_kap", 0.012 * res.Width, 0.016 * res.Height, 0.975 * res.Width, 0.17 * res.Height);
    const TwipsRect cap = L.at("Fra_bolt_kap");
    L.move("Lbl_bolt_kap1", 0.01 * cap.Width, 0.15 * cap.Height);
    const TwipsRect k1 = L.at("Lbl_bolt_kap1");
    L.move("Lbl_bolt_kap2", k1.Right() + 390, k1.Top);
    L.move("Lbl_bulldog_kap1", k1.Left, k1.Bottom() + 100);
    L.move("Lbl_bulldog_kap2", L.at("Lbl_bolt_kap2").Left, L.at("Lbl_bulldog_kap1").Top);
    L.move("Lbl_bolt_kontroll", k1.Left, L.at("Lbl_bulldog_kap1").Bottom() + 100);
    const double top = L.at("Lbl_bolt_kontroll").Top;
    L.move("Lbl_last_kontroll", L.at("Lbl_bolt_kontroll").Right(), top);
    L.move("Lbl_strek", L.at("Lbl_last_kontroll").Right() + 50, top - 50);
    L.move("Lbl_Rd_kontroll", L.at("Lbl_strek").Right(), top);
    L.move("Lbl_pluss", L.at("Lbl_Rd_kontroll").Right() + 50, top);
    L.move("Lbl_Rd_bulldog_kontroll", L.at("Lbl_pluss").Right(), top);
    L.move("Lbl_lik", L.at("Lbl_Rd_bulldog_kontroll").Right() + 50, top);
    L.move("Lbl_uf", L.at("Lbl_bolt_kap2").Left, top);
    L.place("Cmd_detail", 0.15 * cap.Width, 0.75 * cap.Height, 1400, 0.2 * cap.Height);
}

// The splitting panel in the capacity panel, right of the capacities.
void PlaceSplittingPanel(Placer& L) {
    const TwipsRect cap = L.at("Fra_bolt_kap");
    L.place("Fra_tverr_brudd", L.at("Lbl_bolt_kap2").Right() + 50, 0.08 * cap.Height, 1600, 0.9 * cap.Height);
    const TwipsRect t = L.at("Fra_tverr_brudd");
    L.place("Pic_tverr_brudd", 0.03 * t.Width, 0.115 * t.Height, 0.95 * t.Width, 0.86 * t.Height);
    const TwipsRect p = L.at("Pic_tverr_brudd");
    L.move("Check_man", 0.05 * p.Width, 0.05 * p.Height);
    L.move("Lbl_man_he", L.at("Check_man").Left, 0.26 * p.Height);
    L.move("Txt_man_he", L.at("Lbl_man_he").Right() + 500, L.at("Lbl_man_he").Top);
    L.place("lbl_tverr_1", L.at("Check_man").Left, 0.51 * p.Height, 800, 250);
    L.place("Lbl_tverr_2", L.at("Txt_man_he").Left, L.at("lbl_tverr_1").Top, L.at("Txt_man_he").Width, 250);
    L.move("Cmd_tverr", 0.4 * p.Width, 0.73 * p.Height);
}

// The effective-number panel in the capacity panel, right of the splitting panel.
void PlaceEffectiveNumberPanel(Placer& L) {
    const TwipsRect cap = L.at("Fra_bolt_kap");
    const TwipsRect t = L.at("Fra_tverr_brudd");
    L.place("Fra_nef", t.Right() + 50, 0.08 * cap.Height, 0.35 * cap.Width, t.Height);
    const TwipsRect n = L.at("Fra_nef");
    L.place("Lbl_tot_eff_bolts_1", 0.028 * n.Width, 0.22 * n.Height, 750, 250);
    const double row = L.at("Lbl_tot_eff_bolts_1").Top;
    L.move("Lbl_2_nef_max", L.at("Lbl_tot_eff_bolts_1").Right() + 100, row);
    L.place("Lbl_tot_eff_bulldog_1", L.at("Lbl_2_nef_max").Right() + 100, row, 780,
            L.at("Lbl_tot_eff_bulldog_1").Height);
    L.move("Lbl_tot_eff_bulldog_2", L.at("Lbl_tot_eff_bulldog_1").Right() + 100, row);
    // The Left is a fraction of the panel's own Left, as the design has it.
    L.place("lbl_txt_avstand", 0.02 * n.Left, 0.47 * n.Height, 600, 360);
    L.move("Comb_bolt_avstand", L.at("lbl_txt_avstand").Right() + 200, L.at("lbl_txt_avstand").Top);
    L.move("Cmd_Bolt_eff_bolt", L.at("Comb_bolt_avstand").Left + 20, 0.75 * n.Height);
}

// The bolt and connector spacing panels below the capacity panel, each a figure beside its table.
void PlaceSpacingPanels(Placer& L, const TwipsRect& res) {
    const TwipsRect cap = L.at("Fra_bolt_kap");
    L.place("fra_av_bolter", cap.Left, cap.Bottom(), cap.Width, 0.4 * res.Height);
    {
        const TwipsRect f = L.at("fra_av_bolter");
        L.place("Pic_av_bolter", 0.015 * f.Width, 0.05 * f.Height, 0.55 * cap.Width, 0.6 * f.Height);
        L.place("Fra_av_bolter_verdier", L.at("Pic_av_bolter").Right() - 400, 0.03 * f.Height, 0.48 * f.Width,
                0.95 * f.Height);
        const TwipsRect v = L.at("Fra_av_bolter_verdier");
        L.place("Pic_av_bolter_dif", 0.02 * v.Width, 0.05 * v.Height, 0.96 * v.Width, 0.93 * v.Height);
    }
    L.place("Fra_av_bulldog", L.at("fra_av_bolter").Left, L.at("fra_av_bolter").Bottom() + 10,
            L.at("fra_av_bolter").Width, L.at("fra_av_bolter").Height);
    {
        const TwipsRect f = L.at("Fra_av_bulldog");
        L.place("Pic_av_bulldog", L.at("Pic_av_bulldog").Left, 0.05 * f.Height, L.at("Pic_av_bolter").Width,
                L.at("Pic_av_bolter").Height);
        L.place("Fra_av_bulldog_verdier", L.at("Fra_av_bolter_verdier").Left, 0.05 * f.Height,
                L.at("Fra_av_bolter_verdier").Width, 0.93 * f.Height);
        const TwipsRect v = L.at("Fra_av_bulldog_verdier");
        L.place("Pic_av_bulldog_dif", 0.02 * v.Width, 0.05 * v.Height, 0.95 * v.Width, 0.93 * v.Height);
    }
}

} // namespace

void PlaceMainWindowControls(MainLayout& layout, double W, double H) {
    Placer L(layout);
    // Window level: the input column; the connector panel follows the bolt panel below.
    L.place("fra_input", 0.005 * W, 0, 0.45 * W, 0.93 * H);
    const TwipsRect in = L.at("fra_input");
    PlaceHeader(L, in);
    PlaceFastenerPanels(L, in);
    PlaceMaterialAndSizes(L, in);
    PlaceClasses(L, in);
    PlaceConnection(L, in);
    PlaceLoadPanel(L, in);
    PlaceBoltAndWasherPanels(L);
    PlaceMemberOptions(L, in);

    // Results column
    L.place("Fra_results", in.Right() + 75, in.Top, 0.53 * W, in.Height);
    const TwipsRect res = L.at("Fra_results");
    PlaceCapacityPanel(L, res);
    PlaceSplittingPanel(L);
    PlaceEffectiveNumberPanel(L);
    PlaceSpacingPanels(L, res);
}

namespace {

// A control that widens to the right (or grows down) up to `limit`, a control beside (or below)
// it in the same container, or to its container's own edge when `limit` is empty; `gap` twips
// stay free before it.
struct Growth {
    std::string_view control;
    bool down;
    std::string_view limit;
    double gap;
};

// 45 twips keep two pixels free between a frame's child and the frame's line at 96 dpi; the
// labels keep about a blank's width before the text of the control beside them.
constexpr Growth kGrowths[] = {
    // "Medium term action" on one line, where 0.2 of the Classes panel is a few pixels short.
    {"Lbl_lastvar_2", false, "Lbl_klima_1", 30},
    // The connector capacity caption on its one line: the value stands 390 twips further right.
    {"Lbl_bulldog_kap1", false, "Lbl_bulldog_kap2", 100},
    // "distance" on a line of its own, in the 200 twips before the spacing list, and the two
    // lines whole, down to the level of the explanation button beside.
    {"lbl_txt_avstand", false, "Comb_bolt_avstand", 60},
    {"lbl_txt_avstand", true, "Cmd_Bolt_eff_bolt", 60},
    // The results column up to the window's edge less the gap between the columns, and in it the
    // panels, the spacing table panels and their pictures, so that the widest table line, the
    // note on small angles, stands whole; the capacity panel keeps the panels' right edge, and
    // its effective-number panel its 45 twips to that edge.
    {"Fra_results", false, "", 75},
    {"Fra_bolt_kap", false, "", 45},
    {"Fra_nef", false, "", 45},
    {"fra_av_bolter", false, "", 45},
    {"Fra_av_bulldog", false, "", 45},
    {"Fra_av_bolter_verdier", false, "", 45},
    {"Fra_av_bulldog_verdier", false, "", 45},
    {"Pic_av_bolter_dif", false, "", 45},
    {"Pic_av_bulldog_dif", false, "", 45},
};

std::string_view ContainerOf(std::string_view name) {
    for (const ControlEntry& c : kControls)
        if (c.name == name) return c.parent;
    return {};
}

} // namespace

void GrowIntoFreeRoom(MainLayout& layout, double W, double H) {
    Placer L(layout);
    for (const Growth& g : kGrowths) {
        TwipsRect& r = L.at(g.control);
        const std::string_view container = ContainerOf(g.control);
        const TwipsRect room = container.empty() ? TwipsRect{0, 0, W, H} : L.at(container);
        if (g.down) {
            const double limit = g.limit.empty() ? room.Height : L.at(g.limit).Top;
            r.Height = std::max(r.Height, limit - g.gap - r.Top);
        } else {
            const double limit = g.limit.empty() ? room.Width : L.at(g.limit).Left;
            r.Width = std::max(r.Width, limit - g.gap - r.Left);
        }
    }
}

} // namespace varnok
