#include "bulletins.h"

namespace jubilaire {

const HolidayBulletin thanksgivingBulletin = {
    {"Thanksgiving"},
    {"Thanksgiving\033[0m"},
    {
     "!|S0107|B0505HM2V|=00000001|c0F|R0404HN2W|c06",
     "!|Y0A000500|@2V03Thanksgiving|S0404|F3D0X06|S0504|F491E06|S0404",
     "!|F5R1A06|S0504|F6B1D06|S0404|F7J1O06|S0504|F8U1B06|S0404|F9S1B06",
     "!|S0504|FAI0Y06|FAI1J06|S0404|FBE2506|S0504|FC30Z06|FC31J06|S0404",
     "!|FCK1E06|S0504|FE52406|c04|Y06000200|@2V02Have A Great|#|#|#",
    }};

}  // namespace jubilaire
