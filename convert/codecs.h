#pragma once
// The codecs' create routines and stages, by the names the format table of chain.cpp
// uses. Each codec implements its own in its own source file (see stage.h).
#include "stage.h"

namespace sndwarp {

// Control-block tags of the codecs.
enum CodecTag : std::int16_t {
    TagRhet24Compress = 1969,
    TagRhet24Expand = 1970,
    TagRhet32Compress = 1971,
    TagRhet32Expand = 1972,
    TagOki24Compress = 1973,
    TagOki24Expand = 1974,
    TagOki32Compress = 1975,
    TagOki32Expand = 1976,
    TagULawCompress = 1977,
    TagULawExpand = 1978,
    TagALawCompress = 1979,
    TagALawExpand = 1980,
    TagWave8 = 1981,
    TagWave16 = 1982,
};

// u-law and A-law (type 0 u-law compress, 1 u-law expand, 2 A-law compress, 3 A-law expand)
BlockPtr SNQ_PCMCreate(int type);
StageFunction SNQ_CompressULAW;
StageFunction SNQ_ExpandULAW;
StageFunction SNQ_CompressALAW;
StageFunction SNQ_ExpandALAW;

// Wave samples (type 0 8-bit, 1 16-bit); one block serves both directions.
BlockPtr SNQ_WaveCreate(int type);
StageFunction SNQ_LintoWave8;
StageFunction SNQ_Wave8toLin;
StageFunction SNQ_LintoWave16;
StageFunction SNQ_Wave16toLin;

// Rhetorex 32K ADPCM (type 0 compress, 1 expand)
BlockPtr SNQ_Rhet32Create(int type);
StageFunction SNQ_CompressRhet32;
StageFunction SNQ_ExpandRhet32;

// Rhetorex 24K ADPCM (type 0 compress, 1 expand)
BlockPtr SNQ_Rhet24Create(int type);
StageFunction SNQ_CompressRhet24;
StageFunction SNQ_ExpandRhet24;

// OKI 32K ADPCM (type 0 compress, 1 expand)
BlockPtr SNQ_Oki32Create(int type);
StageFunction SNQ_CompressOki32;
StageFunction SNQ_ExpandOki32;

// OKI 24K ADPCM (type 0 compress, 1 expand)
BlockPtr SNQ_OKI24Create(int type);
StageFunction SNQ_CompressOki24;
StageFunction SNQ_ExpandOki24;

} // namespace sndwarp
