#include "theme/layers.h"
