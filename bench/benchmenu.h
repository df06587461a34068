#pragma once

// The menu of the windows bench_drawing's main() creates, for the benchmarks
// of its other files.

class TForm1;

TForm1 *benchMenu();
