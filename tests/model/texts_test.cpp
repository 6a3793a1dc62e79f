#include "app/model/nametables.h"
