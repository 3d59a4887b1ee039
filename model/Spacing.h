#pragma once

#include "GlobalParameter.h"

namespace varnok {} // namespace varnok
