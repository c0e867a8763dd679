// Stand-in of the 2016 edition's DrawAPI.h (see OrbiterAPI.h here).
#ifndef STANDIN_2016_DRAWAPI_H
#define STANDIN_2016_DRAWAPI_H
#include "OrbiterAPI.h"
#endif
