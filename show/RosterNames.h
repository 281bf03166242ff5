// The roster: twelve players, one to a bar. Names on the left bars are set flush right and
// those on the right bars flush left, so that each ends against the inner end of its bar.
#pragma once

#include "Win32Api.h"

struct RosterName {
    LPCSTR pszName;
    int nCount;  // characters handed to DrawText: the whole name
    UINT nFormat;
};

constexpr int kRosterSize = 12;
constexpr UINT kLeftBarText = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRightBarText = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

inline constexpr RosterName kRosterNames[kRosterSize] = {
    {"Arlen Cortesby", 14, kLeftBarText},  {"Dorwin Halsted", 14, kRightBarText},
    {"Eero Vants", 10, kLeftBarText},      {"Fabio Lanwick", 13, kRightBarText},
    {"Glen Mosso", 10, kLeftBarText},      {"Hal Brixey", 10, kRightBarText},
    {"Ivo Marchet", 11, kLeftBarText},     {"Jory Tamsin", 11, kRightBarText},
    {"Kurt Oldenshire", 15, kLeftBarText}, {"Lev Strathem", 12, kRightBarText},
    {"Milo Frayne", 11, kLeftBarText},     {"Noel Brackett", 13, kRightBarText},
};
