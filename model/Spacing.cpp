#include "Spacing.h"

namespace varnok {} // namespace varnok
