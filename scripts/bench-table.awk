# SPDX-FileCopyrightText: 2026 DORVIKEL developers <developers@dorvikel.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns "platform.name value" lines into the benchmark table. Every figure was measured several
# times, each time beside its baseline: a row gives the median and the range of the samples (for
# a ratio, of the ratios taken sample by sample), and a verdict that follows the median, unless
# the range reaches across the target: then the figure is too noisy to judge in this run.
function sorted(list, v,    n, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n
}
# Sets med, lo and hi from a list of numbers; 0 when there is none.
function stats(list,    v, n) {
    n = sorted(list, v)
    if (n == 0) return 0
    med = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    lo = v[1]; hi = v[n]
    return n
}
function need(key) {
    if (!(key in samples)) { printf "missing figure: %s\n", key > "/dev/stderr"; missing = 1; return "" }
    return samples[key]
}
# The ratios of two lists of samples, pair by pair.
function ratios(a, b,    x, y, n, i, out) {
    n = split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= n; i++) if (y[i] != 0) out = out " " x[i] / y[i]
    return out
}
function verdict(atLeast, target) {
    if (atLeast ? lo >= target : hi <= target) return "met"
    if (atLeast ? hi < target : lo > target) return "missed"
    return "range spans the target: not judged"
}
function row(goal, figure, baseline, target, judged) {
    printf "| %s | %s | %s | %s | %s |\n", goal, figure, baseline, target, judged
}
function range(format) { return sprintf(format " (" format " to " format ")", med, lo, hi) }
# A monitor row's ticks/s and CPU, each beside the floor measured just before it, and the CPU
# as a ratio to the floor's, sample by sample; judged against the ratio `most`, if one is given.
# `whose` says which processes the CPU counts, where not only the panel's.
function monitorRows(name, goal, qtimer, most, whose,    floor, floorTicks, floorCpu, cpu) {
    floor = pl ".floor_beside_" name
    stats(need(floor "_per_second")); floorTicks = range("%.0f")
    stats(ratios(need(pl "." name "_per_second"), need(floor "_per_second"))); qtimer = range("x%.3f") (qtimer == "" ? "" : "; " qtimer)
    stats(need(pl "." name "_per_second"))
    row(goal " ticks/s, " pl, range("%.0f"), "floor " floorTicks "; " qtimer, ">= 990", verdict(1, 990))
    stats(need(floor "_cpu_percent")); floorCpu = range("%.2f %%")
    stats(need(pl "." name "_cpu_percent")); cpu = range("%.2f %%")
    stats(ratios(need(pl "." name "_cpu_percent"), need(floor "_cpu_percent")))
    row(goal " CPU" whose ", " pl, cpu " = " range("x%.2f") " of the floor", "floor " floorCpu, most == "" ? "" : "<= x" most " of the floor", most == "" ? "stated" : verdict(0, most))
}
{ samples[$1] = samples[$1] " " $2 }
END {
    print ""
    print "| Goal | Figure: median (range) | Baseline in the same run | Target | Verdict |"
    print "|---|---|---|---|---|"
    for (p = 0; p < 2; p++) {
        pl = p == 0 ? "offscreen" : "xvfb"
        stats(need(pl ".bare_qtimer_ticks_per_second")); base = range("%.0f")
        stats(ratios(need(pl ".monitor_ticks_per_second"), need(pl ".bare_qtimer_ticks_per_second"))); rel = range("x%.3f")
        monitorRows("monitor_ticks", "Monitor", "bare 1 ms QTimer " base "; " rel, 1.25)
        monitorRows("monitor_recording_ticks", "Monitor while recording", "", "")
        monitorRows("monitor_trace_window_ticks", "Monitor with the trace window open", "", "")
        stats(ratios(need(pl ".monitor_server_ticks_per_second"), need(pl ".bare_qtimer_ticks_per_second"))); rel = range("x%.3f")
        monitorRows("monitor_server_ticks", "Monitor on the direct way", "bare 1 ms QTimer " base "; " rel, 1.5, " of both processes")
        stats(need(pl ".scan_steps_per_second"))
        row("Scan steps/s at speed 1, " pl, range("%.0f"), "", ">= 990", verdict(1, 990))
        stats(need(pl ".scan_steps_cpu_percent"))
        row("CPU while scanning, " pl, range("%.2f %%"), "", "<= 15 %", verdict(0, 15))
        for (i = 0; i < 3; i++) {
            at = i == 0 ? 100 : (i == 1 ? 1000 : 3000)
            stats(need(pl ".log_append_" at "_p50_ms")); p50 = sprintf("%.3f", med)
            stats(need(pl ".log_append_" at "_p99_ms"))
            row("Log append at " at " lines, " pl, "p99 " range("%.3f ms") ", p50 " p50 " ms", "", "p99 <= 0.3 ms", verdict(0, 0.3))
        }
        stats(ratios(need(pl ".log_append_3000_p50_ms"), need(pl ".log_append_100_p50_ms")))
        row("Append cost at 3,000 / at 100 lines (p50), " pl, range("x%.2f"), "", "<= 1.1", verdict(0, 1.1))
        stats(need(pl ".log_lines_lost_before_full")); lost = med; lostHi = hi
        stats(need(pl ".log_lines_recorded"))
        row("Data lines recorded until full / lost, " pl, sprintf("%d / %d", med, lost), "", "none lost", lostHi == 0 ? "met" : "missed")
        stats(need(pl ".startup_empty_widget_ms")); empty = range("%.1f ms")
        stats(need(pl ".startup_one_label_ms")); label = range("%.1f ms")
        stats(need(pl ".startup_panel_ms")); panel = range("%.1f ms")
        stats(ratios(need(pl ".startup_panel_ms"), need(pl ".startup_empty_widget_ms")))
        row("Start-up to first paint, " pl, panel " = " range("x%.2f") " of the empty window", "empty QWidget " empty "; one QLabel " label, "<= x1.15 of the empty window", verdict(0, 1.15))
        for (b = 0; b < 2; b++) {
            bus = b == 0 ? "none" : "session"
            stats(need(pl ".startup_empty_" bus "_ms")); empty = range("%.1f ms")
            stats(need(pl ".startup_program_" bus "_ms")); program = range("%.1f ms")
            stats(ratios(need(pl ".startup_program_" bus "_ms"), need(pl ".startup_empty_" bus "_ms")))
            row("Real start to first paint, " (bus == "none" ? "no session bus" : "session bus running") ", " pl, program " = " range("x%.2f") " of the empty window", "empty QWidget beside it " empty, "<= x1.15 of the empty window", verdict(0, 1.15))
        }
        for (d = 0; d < 4; d++) {
            dialog = d == 0 ? "save" : (d == 1 ? "save_portal" : (d == 2 ? "ports" : "trace"))
            stats(need(pl ".dialog_" dialog "_idle_missed_ticks")); idle = range("%d")
            stats(need(pl ".dialog_" dialog "_again_missed_ticks")); again = range("%d")
            stats(need(pl ".dialog_" dialog "_missed_ticks"))
            row("Monitor ticks missed while " (d == 0 ? "\"Save...\" (no portal)" : (d == 1 ? "\"Save...\" (a file chooser portal)" : (d == 2 ? "the port list" : "the trace window"))) " first opens, " pl, range("%d"), "nothing opened " idle "; opened again " again, "<= 1", verdict(0, 1))
        }
        stats(need(pl ".dialog_trace_ahead_missed_ticks"))
        row("Monitor ticks missed while the trace window is made ahead, " pl, range("%d"), "", "<= 1", verdict(0, 1))
        stats(need(pl ".memory_peak_kib"))
        lo /= 1024; hi /= 1024; med /= 1024
        row("Peak memory with the log full, " pl, range("%.1f MiB"), "", "<= 35 MiB", verdict(0, 35))
    }
    exit missing
}
