// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The match-win table of the 4-reyes game: the analysis's own fixed point, derived from 39
// down to 0 by solver/own_hand/match_win_derivation.h and written by
//   build/release/tools/match_win_table --reyes 4 --source solver/match_win_four_reyes.cpp
// and then clang-format -i. Nine significant digits identify each single-precision
// value exactly; the table is the same on any number of threads. Do not edit: derive
// it again.
#include "solver/match_win_table.h"

namespace mus39 {
namespace {

constexpr MatchWinColumns kFourReyes{
    {0.994348586f, 0.993826747f, 0.993251979f, 0.992621779f, 0.991934538f, 0.991184115f,
     0.990357876f, 0.989441633f, 0.988431036f, 0.987333536f, 0.986156821f, 0.984890342f,
     0.983489096f, 0.981898248f, 0.980096817f, 0.978122413f, 0.976018965f, 0.973763943f,
     0.971206367f, 0.968137801f, 0.964501798f, 0.960537732f, 0.956602812f, 0.952681184f,
     0.948141754f, 0.942023516f, 0.933947146f, 0.924877524f, 0.916956544f, 0.910128534f,
     0.901969314f, 0.887190402f, 0.863585889f, 0.833946109f, 0.815588295f, 0.80502665f,
     0.797594368f, 0.767779112f, 0.711939931f, 0.499677271f},
    {0.994437695f, 0.993919015f, 0.993350685f, 0.992732286f, 0.992063284f, 0.991337597f,
     0.990540624f, 0.989654899f, 0.988671184f, 0.987592697f, 0.986424685f, 0.985157251f,
     0.98375088f,  0.982159078f, 0.980373323f, 0.978434682f, 0.976395905f, 0.97423631f,
     0.971800029f, 0.968864381f, 0.965348423f, 0.961456835f, 0.957527399f, 0.953548253f,
     0.948914528f, 0.942718446f, 0.934645116f, 0.92580086f,  0.918302774f, 0.912003517f,
     0.904547513f, 0.890914261f, 0.868829727f, 0.840359151f, 0.821878433f, 0.810878754f,
     0.802737951f, 0.772912204f, 0.712711096f, 0.5003227f}};

}  // namespace

const MatchWinColumns& fourReyesMatchWinColumns() {
    return kFourReyes;
}

}  // namespace mus39
