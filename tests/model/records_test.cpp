#include "app/model/application.h"
