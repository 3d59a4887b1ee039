#include "Capacity.h"

namespace varnok {} // namespace varnok
