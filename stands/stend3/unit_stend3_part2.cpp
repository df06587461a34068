// Part two of stand 3: a complex amplitude converted step by step between
// its exponential and its algebraic form, the demonstration of three
// examples, and the knowledge check of the conversion.

#include "stands/stend3/unit_stend3.h"

#include "ui_form_stend3.h"

void TForm_stend3::BitBtn2_Build1Click() { }

void TForm_stend3::BitBtn2_Build2Click() { }

void TForm_stend3::BitBtn2_NextClick() { }

void TForm_stend3::BitBtn2_resetClick() { }

void TForm_stend3::BitBtn2_DemonstrationClick() { }

void TForm_stend3::SpeedButton2_D_PauseClick() { }

void TForm_stend3::BitBtn2_D_ExitClick() { }

void TForm_stend3::RunDemo2Step() { }

void TForm_stend3::BitBtn2_ExaminationClick() { }

void TForm_stend3::BitBtn3_buildClick() { }

void TForm_stend3::BitBtn3_exitClick() { }

void TForm_stend3::HighlightPart2() { }
