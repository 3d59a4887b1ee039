#pragma once
// The explanation windows: load-duration class, service class, material factors, effective
// number of fasteners and splitting.
