#pragma once
// Small lookups that turn the inputs into the values the calculation works with. Each leaves
// its outputs unchanged when its input lies outside the values it knows.

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

// The last index of the spacing list: spacings of 5 d to 20 d, SpacingIndex 0..15.
inline constexpr int kSpacingIndexLast = 15;

// The texts of the bolt list by BoltSizeIndex and of the connector list by ConnectorIndex, as the
// window lists them and the report prints them.
inline constexpr std::string_view kBoltDesignations[] = {"M12x4.6", "M16x4.6", "M20x4.6", "M24x4.6",
                                                         "M12x8.8", "M16x8.8", "M20x8.8", "M24x8.8"};
inline constexpr std::string_view kConnectorSizes[] = {"D50", "D62", "D75", "D95", "D117"};

void SetLoadDurationTextEng(GlobalParameter& g);
void SetLoadDurationTextNor(GlobalParameter& g);
void SetKmod(GlobalParameter& g);
void SetBoltDimensions(GlobalParameter& g);
void SetWasherSize(GlobalParameter& g);
void GetMaterialProperties(GlobalParameter& g, const std::int16_t& index);
void SetGammaM(GlobalParameter& g);
void SetConnectionCode(GlobalParameter& g);
void GetArrangementLabel(int connectionType, int numberOfBolts, std::string_view letter,
                         FixedText<5>& label);
void SetArrangementHasVariants(GlobalParameter& g);

// Name of a load-duration class 1..5 in "Eng" or in "Nor" (any other code gives "Nor"),
// without padding; empty for another class.
std::string_view LoadDurationName(int loadDurationClass, bool english);

// Number of bolts 1, 2, 3, 4, 6 of the bolt-count list's index 0..4; 0 for another index.
int BoltCountFor(int boltCountIndex);

// kmod by load-duration class 1..5 and service class; 0 for a class outside 1..5.
float KmodFor(int loadDurationClass, int serviceClass);

// ConnectorDiameter from ConnectorIndex: 48, 62, 75, 95, 117 mm (48, not 50, for the D50 in the
// spacing rules); an index outside 0..4 leaves it unchanged.
void SetConnectorDiameter(GlobalParameter& g);

// Connection type 1..5 of one of the fifteen codes "1.1" .. "5.3", else 0.
int ConnectionTypeOfCode(std::string_view code);

// The smallest of the first n (2..4) of a, b, c, dd; 0 for n < 2.
void GetMinOf(float& result, int n, float a, float b, float c, float dd);
float MinOf(int n, float a, float b, float c = 0, float dd = 0);

} // namespace varnok
