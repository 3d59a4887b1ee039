#include "ExplanationWindows.h"
