// SPDX-License-Identifier: GPL-3.0-or-later
// Contribution of one polygon side to the section sums.
#pragma once

namespace talvero {

// The signed trapezoid between the side (a1, b1)-(a2, b2) and the b axis, integrated along b.
class CSecc2p {
 public:
  // Defined here, so that a caller that reads only some of the sums (CSeccG::AreaYg) has the
  // others left out by the compiler; each figure is found by the same operations.
  void asigna_coor(float a1, float b1, float a2, float b2) {
    if (b1 == b2) {
      ZgT = YgT = area_ = I_ = Izy_ = 0;
      return;
    }
    const float db12 = b1 - b2;
    const float da12 = a1 - a2;
    const float R = db12 * a2;
    const float T = db12 * da12 / 2;
    area_ = R + T;
    const float da = a2 + da12 / 3;
    const float db = b1 + (b2 - b1) / 3;
    const float ma = a2 / 2;
    const float mb = (b1 + b2) / 2;
    if (area_ != 0) {
      YgT = (R * ma + T * da) / area_;
      ZgT = (R * mb + T * db) / area_;
    } else {
      YgT = ZgT = 0;
    }
    Izy_ = da12 * da12 * (db12 * db12) / 72 + T * da * db + R * ma * mb;
    I_ = a2 * a2 * a2 * db12 / 3 + T * da * da + da12 * da12 * da12 * db12 / 36;
  }

  float GetArea() const { return area_; }
  float GetI() const { return I_; }
  float getIzy() const { return Izy_; }

  float ZgT = 0;  // centroid along b
  float YgT = 0;  // centroid along a

 private:
  float area_ = 0;
  float I_ = 0;
  float Izy_ = 0;
};

}  // namespace talvero
