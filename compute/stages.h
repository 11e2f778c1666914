// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The load computation: the driver and its stages, run in this order by
// RunComputation. Each stage reads the inputs and the results of the stages
// before it and writes only its own fields. A floating-point fault (division
// by zero, invalid operation, overflow) throws Failure at the operation where
// it happens, with the cause that the inputs show as its detail
// (compute/fault_diagnosis.h); what was stored before it stays in the model.

#include "model/wing_model.h"

// Completes the circulation from the eleven entered values at the reference
// stations: the tip (station 1000) is 0, and every station between two of
// them lies on the straight line between their values. It writes no entered
// value, so completing twice gives the same circulation. The circulation
// dialog's OK calls it after storing the entered values.
void InterpolateCirculation(WingModel& model);

// The whole computation: the circulation completed from its entered values
// or filled by its method (CompleteCirculation, compute/span_loading.h),
// derived scalars, span grid, then every stage below. It needs nothing but
// the inputs of the data file. Refuses a model whose tank or component
// count has no room in the record.
void RunComputation(WingModel& model);

void ComputeDerivedScalars(WingModel& model);      // LimitLoad, DesignLoad, sweep
void ComputeSpanGrid(WingModel& model);            // StationZ
void ComputeAeroLoads(WingModel& model);           // PA, QA, MA
void ComputeWingWeightLoads(WingModel& model);     // PK, QK, MK
void ComputeTankLoads(WingModel& model);           // PB, QB, MB
void ComputeComponentLoads(WingModel& model);      // QG, MG
void ComputeResultants(WingModel& model);          // Q, M
void ComputeAxisMoments(WingModel& model);         // MA1, MK1, PK1, PA1, MB1
void ComputeBendingAndTwisting(WingModel& model);  // PK2, PA2
