#pragma once
// Everything the connection model offers: the state, its start values, the lookups, the
// table and setup files, the project file, the calculation and the spacing rules. No GUI is
// needed for any of it.

#include "Calculate.h"
#include "Capacity.h"
#include "EffectiveSplitting.h"
#include "Files.h"
#include "FixedText.h"
#include "Format.h"
#include "GlobalParameter.h"
#include "InputChecks.h"
#include "Layouts.h"
#include "Lookups.h"
#include "Presentation.h"
#include "ProjectFile.h"
#include "Spacing.h"
#include "StartValues.h"
#include "Text1252.h"
