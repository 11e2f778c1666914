// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/diagram_names.h"

namespace {

// The sign conventions of the three kinds of distribution.
constexpr const char* AeroRu = "положительна при положительной циркуляции (подъёмная сила)";
constexpr const char* AeroEn = "positive for a positive circulation (lift)";
constexpr const char* WeightRu =
    "хранится положительной при положительном весе, действует против аэродинамической; минус в заголовке";
constexpr const char* WeightEn =
    "stored positive for a positive weight, acts against the aerodynamic load; the title's minus marks it";
constexpr const char* TotalRu = "аэродинамическая минус весовые";
constexpr const char* TotalEn = "the aerodynamic one minus those of the weights";

}  // namespace

const std::array<DiagramName, DiagramCount> DiagramNames = {{
    {"PA", "Распределённая аэродинамическая нагрузка", "Distributed aerodynamic load",
     "P — погонная нагрузка, A — аэродинамическая", "P: load per metre, A: aerodynamic", AeroRu, AeroEn, "Т/м"},
    {"QA", "Аэродинамическая перерезывающая сила", "Aerodynamic shear force",
     "Q — перерезывающая сила, A — аэродинамическая", "Q: shear force, A: aerodynamic", AeroRu, AeroEn, "Т"},
    {"MA", "Момент от аэродинамических сил", "Bending moment of the aerodynamic forces",
     "M — момент, A — аэродинамический", "M: moment, A: aerodynamic", AeroRu, AeroEn, "Т*м"},
    {"PK", "Распределённая нагрузка от веса крыла", "Distributed load of the wing's weight",
     "P — погонная нагрузка, K — крыло", "P: load per metre, K: wing (krylo)", WeightRu, WeightEn, "Т/м"},
    {"QK", "Перерезывающая сила от веса крыла", "Shear force of the wing's weight",
     "Q — перерезывающая сила, K — крыло", "Q: shear force, K: wing", WeightRu, WeightEn, "Т"},
    {"MK", "Момент от веса крыла", "Bending moment of the wing's weight",
     "M — момент, K — крыло", "M: moment, K: wing", WeightRu, WeightEn, "Т*м"},
    {"PB", "Распределённая нагрузка от веса баков", "Distributed load of the fuel tanks' weight",
     "P — погонная нагрузка, B — баки", "P: load per metre, B: fuel tanks (baki)", WeightRu, WeightEn, "Т/м"},
    {"QB", "Перерезывающая сила от веса баков", "Shear force of the fuel tanks' weight",
     "Q — перерезывающая сила, B — баки", "Q: shear force, B: fuel tanks", WeightRu, WeightEn, "Т"},
    {"MB", "Момент от веса баков", "Bending moment of the fuel tanks' weight",
     "M — момент, B — баки", "M: moment, B: fuel tanks", WeightRu, WeightEn, "Т*м"},
    {"QG", "Перерезывающая сила от веса агрегатов", "Shear force of the components' weight",
     "Q — перерезывающая сила, G — агрегаты", "Q: shear force, G: components (agregaty)", WeightRu, WeightEn, "Т"},
    {"MG", "Момент от веса агрегатов", "Bending moment of the components' weight",
     "M — момент, G — агрегаты", "M: moment, G: components", WeightRu, WeightEn, "Т*м"},
    {"Q", "Результирующая перерезывающая сила", "Resultant shear force",
     "Q — перерезывающая сила", "Q: shear force", TotalRu, TotalEn, "Т"},
    {"M", "Результирующий момент", "Resultant bending moment", "M — момент", "M: moment", TotalRu, TotalEn, "Т*м"},
    {"MA1", "Момент от аэродинамических сил относительно Zусл.",
     "Moment of the aerodynamic forces about the reference axis",
     "M — момент, A — аэродинамический, 1 — относительно оси Zусл.",
     "M: moment, A: aerodynamic, 1: about the reference axis", AeroRu, AeroEn, "Т*м"},
    {"MK1", "Момент от веса крыла относительно Zусл.", "Moment of the wing's weight about the reference axis",
     "M — момент, K — крыло, 1 — относительно оси Zусл.", "M: moment, K: wing, 1: about the reference axis",
     WeightRu, WeightEn, "Т*м"},
    {"PK1", "Момент от веса баков относительно Zусл.", "Moment of the fuel tanks' weight about the reference axis",
     "момент баков относительно оси Zусл. (обозначение исторически PK1)",
     "the tanks' moment about the reference axis (symbol PK1 by tradition)", WeightRu, WeightEn, "Т*м"},
    {"PA1", "Момент от веса агрегатов относительно Zусл.",
     "Moment of the components' weight about the reference axis",
     "момент агрегатов относительно оси Zусл. (обозначение исторически PA1)",
     "the components' moment about the reference axis (symbol PA1 by tradition)", WeightRu, WeightEn, "Т*м"},
    {"MB1", "Суммарный момент относительно Zусл.", "Total moment about the reference axis",
     "M — момент, B1 — суммарный относительно оси Zусл.", "M: moment, B1: total about the reference axis",
     TotalRu, TotalEn, "Т*м"},
    {"PK2", "Изгибающий момент", "Bending moment (in the stiffness axis)",
     "изгибающий момент (обозначение исторически PK2)", "bending moment (symbol PK2 by tradition)",
     "результирующий момент, повёрнутый на угол стреловидности", "the resultant moment turned by the sweep angle",
     "Т*м"},
    {"PA2", "Крутящий момент", "Twisting moment (about the stiffness axis)",
     "крутящий момент (обозначение исторически PA2)", "twisting moment (symbol PA2 by tradition)",
     "момент относительно оси жёсткости, повёрнутый на угол стреловидности",
     "the moment about the stiffness axis turned by the sweep angle", "Т*м"},
}};

const DiagramName& NameOf(DiagramId id) { return DiagramNames[RowOf(id)]; }
