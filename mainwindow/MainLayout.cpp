#include "MainLayout.h"

namespace varnok {

namespace {

using K = ControlKind;

// The stored design of the window. Geometry that WritefrmInput1 replaces is given here only as a
// starting value; the sizes that its formulas read (label widths, list widths, the width of
// the connection panel) are the ones the layout depends on.
const std::vector<ControlSpec> kControls = {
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

const std::vector<ControlSpec>& MainWindowControls() { return kControls; }

MainLayout StoredMainLayout() {
    MainLayout layout;
    for (const ControlSpec& c : kControls) layout.emplace(std::string(c.name), c.stored);
    return layout;
}

double StartWindowWidthTwips(int dpiX) {
    // dpi / 96 x 1024 pixels, in twips of that screen (1440 / dpi to a pixel).
    return dpiX / 96.0 * 1024.0 * (1440.0 / dpiX);
}

double StartWindowHeightTwips(int dpiY) { return dpiY / 96.0 * 0.965 * 768.0 * (1440.0 / dpiY); }

void PlaceMainWindowControls(MainLayout& L, double W, double H) {
    auto at = [&](std::string_view name) -> TwipsRect& { return L.find(name)->second; };
    const auto place = [&](std::string_view name, double left, double top, double width, double height) {
        at(name) = {left, top, width, height};
    };
    const auto move = [&](std::string_view name, double left, double top) {
        at(name).Left = left;
        at(name).Top = top;
    };

    // Window level: the input column; the connector panel follows the bolt panel below.
    place("fra_input", 0.005 * W, 0, 0.45 * W, 0.93 * H);
    const TwipsRect in = at("fra_input");
    const double w = in.Width, h = in.Height;

    // Header
    move("lbl_prosjekt", 0.02 * w, 0.02 * h);
    place("txtprosjekt", 0.02 * w, 0.04 * h, 0.79 * w, 0.015 * h);
    move("lblid", 0.02 * w, at("txtprosjekt").Bottom());
    place("txtid", 0.02 * w, at("lblid").Bottom() + 50, 0.79 * w, 0.02 * h);

    // Fasteners, bolt and connector panels
    place("Fra_valg_bolt_bulldog", 0.02 * w, at("txtid").Bottom() + 50, 0.25 * w, 0.11 * h);
    at("Opt_bolt_bulldog(1)").Width = 0.9 * at("Fra_valg_bolt_bulldog").Width;
    {
        const TwipsRect v = at("Fra_valg_bolt_bulldog");
        place("Fra_bolter", v.Right() + 50, v.Top, 0.27 * w, v.Height);
    }
    {
        const TwipsRect b = at("Fra_bolter");
        place("Fra_bulldog", b.Right() + 100, b.Top, 0.44 * w, b.Height);
        const TwipsRect f = at("Fra_bulldog");
        place("Comb_bulldog", 0.05 * f.Width, 0.23 * f.Height, 1.1 * at("Comb_bolter").Width, at("Comb_bulldog").Height);
        move("Lbl_bulldog1", at("Comb_bulldog").Left, at("Comb_bulldog").Bottom() + 50);
        move("Lbl_bulldog2", at("Lbl_bulldog1").Right() + 20, at("Lbl_bulldog1").Top);
    }

    // Material and member sizes
    place("Fra_material", at("Fra_valg_bolt_bulldog").Left, at("Fra_bolter").Bottom(), 0.97 * w, 0.07 * h);
    place("Fra_dim_main", at("Fra_material").Left, at("Fra_material").Bottom() + 40, 0.97 * w, 0.17 * h);
    {
        const TwipsRect d = at("Fra_dim_main");
        place("Fra_standard", 0.18 * d.Width, 0.07 * d.Height, 0.24 * d.Width, 0.89 * d.Height);
        const TwipsRect s = at("Fra_standard");
        place("Fra_b1_h1", 0.06 * s.Width, 0.12 * s.Height, 0.89 * s.Width, 0.4 * s.Height);
        place("Fra_b2_h2", 0.06 * s.Width, 0.53 * s.Height, 0.89 * s.Width, 0.42 * s.Height);
        place("Fra_valgfri", 0.43 * d.Width, s.Top, at("Fra_valgfri").Width, s.Height);
        const TwipsRect v = at("Fra_valgfri");
        place("Pic_Dim", 0.03 * v.Width, 0.15 * v.Height, 0.95 * v.Width, 0.8 * v.Height);
        const TwipsRect p = at("Pic_Dim");
        place("Fra_dim_1", 0.02 * p.Width, 0.005 * p.Height, 0.48 * p.Width, 0.96 * p.Height);
        const TwipsRect d1 = at("Fra_dim_1");
        place("Pic_dim_1", 0.05 * d1.Width, 0.15 * d1.Height, 0.9 * d1.Width, 0.8 * d1.Height);
        place("Fra_dim_2", d1.Right() + 25, d1.Top, d1.Width, d1.Height);
        const TwipsRect d2 = at("Fra_dim_2");
        place("Pic_dim_2", 0.05 * d2.Width, 0.15 * d2.Height, 0.9 * d2.Width, 0.8 * d2.Height);
        for (const char* n : {"1", "2"}) {
            const TwipsRect pic = at(std::string("Pic_dim_") + n);
            const std::string b = std::string("Lbl_b") + n, tb = std::string("Txt_b") + n;
            const std::string hl = std::string("Lbl_h") + n, th = std::string("Txt_h") + n;
            move(b, 0.01 * pic.Width, 0.08 * pic.Height);
            move(tb, 0.3 * pic.Width, at(b).Top);
            move(hl, at(b).Left, 0.55 * pic.Height);
            move(th, at(tb).Left, at(hl).Top);
        }
        move("Opt_stand", 0.005 * d.Width, 0.2 * d.Height);
        at("Opt_stand").Width = 0.175 * d.Width;
        at("Opt_stand").Height = 0.3 * d.Height;
        place("Opt_valg", at("Opt_stand").Left, 0.5 * d.Height, at("Opt_stand").Width, 0.3 * d.Height);
        move("cboProf1", 0.05 * at("Fra_b1_h1").Width, 0.3 * at("Fra_b1_h1").Height);
        move("cboProf2", 0.05 * at("Fra_b2_h2").Width, 0.35 * at("Fra_b2_h2").Height);
    }

    // Classes
    place("Fra_klasse", 0.02 * w, at("Fra_dim_main").Bottom(), 0.97 * w, 0.055 * h);
    {
        const TwipsRect k = at("Fra_klasse");
        place("Lbl_lastvar_1", 0.012 * k.Width, 0.4 * k.Height, 0.23 * k.Width, at("Lbl_lastvar_1").Height);
        const double top = at("Lbl_lastvar_1").Top;
        place("Lbl_lastvar_2", at("Lbl_lastvar_1").Right(), top, 0.2 * k.Width, at("Lbl_lastvar_2").Height);
        move("Lbl_klima_1", at("Lbl_lastvar_2").Right() + 150, top);
        move("Lbl_klima_2", at("Lbl_klima_1").Right(), top);
        move("Lbl_kmod1", 0.73 * k.Width, at("Lbl_klima_2").Top);
        move("Lbl_kmod2", 0.82 * k.Width, 0.38 * k.Height);
    }

    // Type buttons, connection figure and the panels beside it
    place("Fra_type", at("Fra_klasse").Left, 0.53 * h, at("Fra_klasse").Width, 0.135 * w);
    place("Fra_forbindelse", at("Fra_klasse").Left, 0.62 * h, at("Fra_forbindelse").Width, 0.28 * h);
    {
        const TwipsRect f = at("Fra_forbindelse");
        place("Pic_forbindelse", at("Pic_forbindelse").Left, 0.07 * f.Height, at("Pic_forbindelse").Width, 0.9 * f.Height);
        place("Fra_last", 0.57 * w, f.Top, 0.42 * w, 0.1 * h);
        const TwipsRect l = at("Fra_last");
        place("Pic_last", 0.01 * l.Width, 0.2 * l.Height, 0.97 * l.Width, 0.5 * l.Height);
        const TwipsRect p = at("Pic_last");
        move("Lbl_last", 0.02 * p.Width, 0.15 * p.Height);
        const double top = at("Lbl_last").Top;
        move("Txt_last", at("Lbl_last").Right() + 45, top);
        move("Lbl_alp", at("Txt_last").Right() + 50, top);
        move("Txt_alp", at("Lbl_alp").Right() + 45, top);
        // The two options take numbers of the inner panel's coordinates, as they come.
        move("Opt_trykk", at("Lbl_last").Left, 0.65 * l.Height);
        move("Opt_strekk", at("Lbl_alp").Left + 200, at("Opt_trykk").Top);
        place("Fra_bolt_alt", l.Left, l.Bottom() + 20, l.Width, 0.3 * f.Height);
        const TwipsRect a = at("Fra_bolt_alt");
        place("Fra_skive", a.Left, a.Bottom() + 20, a.Width, 0.33 * f.Height);
        const TwipsRect s = at("Fra_skive");
        at("Lbl_skive_diameter1").Top = 0.25 * s.Height;
        at("Lbl_skive_tykk1").Top = 0.6 * s.Height;
        move("Lbl_skive_diameter2", at("Lbl_skive_diameter2").Left, at("Lbl_skive_diameter1").Top);
        move("Lbl_skive_tykk2", at("Lbl_skive_diameter2").Left, at("Lbl_skive_tykk1").Top);
        place("Fra_bolt_for", f.Left, f.Bottom(), 0.97 * w, 0.09 * h);
    }
    {
        const TwipsRect b = at("Fra_bolt_for");
        place("Fra_snitt_1", 0.02 * b.Width, 0.2 * b.Height, 0.475 * b.Width, 0.75 * b.Height);
        const TwipsRect s1 = at("Fra_snitt_1");
        place("Fra_snitt_2", s1.Right() + 100, 0.2 * b.Height, s1.Width, s1.Height);
        for (const char* n : {"1", "2"}) {
            const TwipsRect s = at(std::string("Fra_snitt_") + n);
            const std::string single = std::string("Opt_enk_") + n, dbl = std::string("Opt_dob_") + n;
            move(single, 0.03 * s.Width, 0.3 * s.Height);
            move(dbl, 0.55 * s.Width, at(single).Top);
        }
    }

    // Results column
    place("Fra_results", in.Right() + 75, in.Top, 0.53 * W, in.Height);
    const TwipsRect res = at("Fra_results");
    place("Fra_bolt_kap", 0.012 * res.Width, 0.016 * res.Height, 0.975 * res.Width, 0.17 * res.Height);
    const TwipsRect cap = at("Fra_bolt_kap");
    {
        move("Lbl_bolt_kap1", 0.01 * cap.Width, 0.15 * cap.Height);
        const TwipsRect k1 = at("Lbl_bolt_kap1");
        move("Lbl_bolt_kap2", k1.Right() + 390, k1.Top);
        move("Lbl_bulldog_kap1", k1.Left, k1.Bottom() + 100);
        move("Lbl_bulldog_kap2", at("Lbl_bolt_kap2").Left, at("Lbl_bulldog_kap1").Top);
        move("Lbl_bolt_kontroll", k1.Left, at("Lbl_bulldog_kap1").Bottom() + 100);
        const double top = at("Lbl_bolt_kontroll").Top;
        move("Lbl_last_kontroll", at("Lbl_bolt_kontroll").Right(), top);
        move("Lbl_strek", at("Lbl_last_kontroll").Right() + 50, top - 50);
        move("Lbl_Rd_kontroll", at("Lbl_strek").Right(), top);
        move("Lbl_pluss", at("Lbl_Rd_kontroll").Right() + 50, top);
        move("Lbl_Rd_bulldog_kontroll", at("Lbl_pluss").Right(), top);
        move("Lbl_lik", at("Lbl_Rd_bulldog_kontroll").Right() + 50, top);
        move("Lbl_uf", at("Lbl_bolt_kap2").Left, top);
        place("Cmd_detail", 0.15 * cap.Width, 0.75 * cap.Height, 1400, 0.2 * cap.Height);

        place("Fra_tverr_brudd", at("Lbl_bolt_kap2").Right() + 50, 0.08 * cap.Height, 1600, 0.9 * cap.Height);
        const TwipsRect t = at("Fra_tverr_brudd");
        place("Pic_tverr_brudd", 0.03 * t.Width, 0.115 * t.Height, 0.95 * t.Width, 0.86 * t.Height);
        const TwipsRect p = at("Pic_tverr_brudd");
        move("Check_man", 0.05 * p.Width, 0.05 * p.Height);
        move("Lbl_man_he", at("Check_man").Left, 0.26 * p.Height);
        move("Txt_man_he", at("Lbl_man_he").Right() + 500, at("Lbl_man_he").Top);
        place("lbl_tverr_1", at("Check_man").Left, 0.51 * p.Height, 800, 250);
        place("Lbl_tverr_2", at("Txt_man_he").Left, at("lbl_tverr_1").Top, at("Txt_man_he").Width, 250);
        move("Cmd_tverr", 0.4 * p.Width, 0.73 * p.Height);

        place("Fra_nef", t.Right() + 50, 0.08 * cap.Height, 0.35 * cap.Width, t.Height);
        const TwipsRect n = at("Fra_nef");
        place("Lbl_tot_eff_bolts_1", 0.028 * n.Width, 0.22 * n.Height, 750, 250);
        const double row = at("Lbl_tot_eff_bolts_1").Top;
        move("Lbl_2_nef_max", at("Lbl_tot_eff_bolts_1").Right() + 100, row);
        place("Lbl_tot_eff_bulldog_1", at("Lbl_2_nef_max").Right() + 100, row, 780, at("Lbl_tot_eff_bulldog_1").Height);
        move("Lbl_tot_eff_bulldog_2", at("Lbl_tot_eff_bulldog_1").Right() + 100, row);
        // The Left is a fraction of the panel's own Left, as the design has it.
        place("lbl_txt_avstand", 0.02 * n.Left, 0.47 * n.Height, 600, 360);
        move("Comb_bolt_avstand", at("lbl_txt_avstand").Right() + 200, at("lbl_txt_avstand").Top);
        move("Cmd_Bolt_eff_bolt", at("Comb_bolt_avstand").Left + 20, 0.75 * n.Height);
    }

    place("fra_av_bolter", cap.Left, cap.Bottom(), cap.Width, 0.4 * res.Height);
    {
        const TwipsRect f = at("fra_av_bolter");
        place("Pic_av_bolter", 0.015 * f.Width, 0.05 * f.Height, 0.55 * cap.Width, 0.6 * f.Height);
        place("Fra_av_bolter_verdier", at("Pic_av_bolter").Right() - 400, 0.03 * f.Height, 0.48 * f.Width, 0.95 * f.Height);
        const TwipsRect v = at("Fra_av_bolter_verdier");
        place("Pic_av_bolter_dif", 0.02 * v.Width, 0.05 * v.Height, 0.96 * v.Width, 0.93 * v.Height);
    }
    place("Fra_av_bulldog", at("fra_av_bolter").Left, at("fra_av_bolter").Bottom() + 10, at("fra_av_bolter").Width,
          at("fra_av_bolter").Height);
    {
        const TwipsRect f = at("Fra_av_bulldog");
        place("Pic_av_bulldog", at("Pic_av_bulldog").Left, 0.05 * f.Height, at("Pic_av_bolter").Width,
              at("Pic_av_bolter").Height);
        place("Fra_av_bulldog_verdier", at("Fra_av_bolter_verdier").Left, 0.05 * f.Height,
              at("Fra_av_bolter_verdier").Width, 0.93 * f.Height);
        const TwipsRect v = at("Fra_av_bulldog_verdier");
        place("Pic_av_bulldog_dif", 0.02 * v.Width, 0.05 * v.Height, 0.95 * v.Width, 0.93 * v.Height);
    }
}

} // namespace varnok
