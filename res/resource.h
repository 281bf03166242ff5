// Resource identifiers shared by the resource script and the code.
#pragma once

// Dialog and its controls
#define IDD_CONFIG 102
#define IDC_SOUND 1008

// Icon, cursor, bitmaps
#define IDI_VARNO 128
#define IDC_BLANK_CURSOR 129
#define IDB_CONFIG_PICTURE 133
#define IDB_PICTURE 143

// "WAVE" clips
#define IDW_SPOT_ACT1 134
#define IDW_SPOT_ACT2 137
#define IDW_SPOT_ACT3 138
#define IDW_SPOT_ACT4 139
#define IDW_PARADE1 140
#define IDW_SPLASH 141
#define IDW_PARADE2 162
#define IDW_CLOSING 191

// "DIB" pictures
#define IDP_PARADE1_FIRST 144
#define IDP_PARADE1_LAST 160
#define IDP_PARADE2_FIRST 163
#define IDP_PARADE2_LAST 190
#define IDP_CLOSING 193

// Strings
#define IDS_DESCRIPTION 1
#define IDS_ABOUT 101
#define IDS_STANDALONE 102
