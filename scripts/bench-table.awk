# Turns "platform.name value" lines into the benchmark table; start-up times are medians.
function median(key,    n, i, j, t, v) {
    n = split(samples[key], v, " ")
    if (n == 0) return ""
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return v[int((n + 1) / 2)]
}
function need(key) {
    if (!(key in value)) { printf "missing figure: %s\n", key > "/dev/stderr"; missing = 1; return 0 }
    return value[key]
}
function row(goal, figure, baseline, target) { printf "| %s | %s | %s | %s |\n", goal, figure, baseline, target }
{
    value[$1] = $2
    samples[$1] = samples[$1] " " $2
}
END {
    for (k in samples) if (k ~ /startup/) value[k] = median(k)
    print ""
    print "| Goal | Figure | Baseline in the same run | Target |"
    print "|---|---|---|---|"
    for (p = 0; p < 2; p++) {
        pl = p == 0 ? "offscreen" : "xvfb"
        m = need(pl ".monitor_ticks_per_second"); b = need(pl ".bare_qtimer_ticks_per_second")
        row("Monitor ticks/s, " pl, sprintf("%.0f", m), sprintf("bare 1 ms QTimer %.0f (x%.3f)", b, b ? m / b : 0), ">= 990")
        row("CPU while monitoring, " pl, sprintf("%.2f %%", need(pl ".monitor_ticks_cpu_percent")), "", "<= 3 %")
        row("Scan steps/s at speed 1, " pl, sprintf("%.0f", need(pl ".scan_steps_per_second")), "", ">= 990")
        row("CPU while scanning, " pl, sprintf("%.2f %%", need(pl ".scan_steps_cpu_percent")), "", "<= 15 % offscreen")
        for (i = 0; i < 3; i++) {
            at = i == 0 ? 100 : (i == 1 ? 1000 : 3000)
            row("Log append at " at " lines, " pl, sprintf("p50 %.3f ms, p99 %.3f ms", need(pl ".log_append_" at "_p50_ms"), need(pl ".log_append_" at "_p99_ms")), "", "p99 <= 0.3 ms")
        }
        r = need(pl ".log_append_100_p50_ms")
        row("Append cost at 3,000 / at 100 lines (p50), " pl, sprintf("x%.2f", r ? need(pl ".log_append_3000_p50_ms") / r : 0), "", "<= 1.1")
        row("Data lines recorded until full / lost, " pl, sprintf("%d / %d", need(pl ".log_lines_recorded"), need(pl ".log_lines_lost_before_full")), "", "none lost")
        s = need(pl ".startup_panel_ms"); e = need(pl ".startup_empty_widget_ms"); l = need(pl ".startup_one_label_ms")
        row("Start-up to first paint (median of 9), " pl, sprintf("%.1f ms", s), sprintf("empty QWidget %.1f ms (x%.2f); one QLabel %.1f ms (x%.2f)", e, e ? s / e : 0, l, l ? s / l : 0), "<= x1.15 of the empty window")
        row("Peak memory with the log full, " pl, sprintf("%.1f MiB", need(pl ".memory_peak_kib") / 1024), "", "<= 35 MiB under Xvfb")
    }
    exit missing
}
