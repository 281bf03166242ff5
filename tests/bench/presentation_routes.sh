#!/usr/bin/env bash
# The show's cost on X11 (Xvfb) beside its cost on Wayland (headless sway, through the
# layer shell as a desktop runs it and through xdg-shell full screen), one route after the
# other, ROUNDS times over, so that a busy machine weighs on every route alike. Prints each
# run's line as presentation.sh and presentation_wayland.sh print it, then per route the
# medians of the program's, the display server's and the total CPU (percent of one core)
# and the total's ratio to X11's:
#   route=wayland program=% x=% total=% vs_x11=R
#   presentation_routes.sh WxH SECONDS WARMUP ROUNDS VARNO
set -uo pipefail
size=$1 seconds=$2 warmup=$3 rounds=$4 program=$5
here=$(dirname "${BASH_SOURCE[0]}")
routes=(x11 wayland wayland-xdg)

run_route() {
    case $1 in
    x11) "$here/presentation.sh" linux "$size" "$seconds" "$warmup" "$program" ;;
    wayland) "$here/presentation_wayland.sh" "$size" "$seconds" "$warmup" "$program" ;;
    wayland-xdg) VARNO_NO_LAYER_SHELL=1 "$here/presentation_wayland.sh" "$size" "$seconds" "$warmup" "$program" ;;
    esac
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for ((round = 1; round <= rounds; round++)); do
    for route in "${routes[@]}"; do
        line=$(run_route "$route" | tail -n1)
        echo "round=$round route=$route $line"
        echo "$route $line" >>"$results"
    done
done

# Medians per route of the fields program=, x= and total=; a run that printed no figures
# (a failed start) counts for nothing.
awk -v order="${routes[*]}" '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    {
        route = $1
        delete f
        for (i = 2; i <= NF; i++)
            if (split($i, kv, "=") == 2) f[kv[1]] = kv[2]
        if (f["total"] == "") next
        n[route]++
        p[route, n[route]] = f["program"]
        x[route, n[route]] = f["x"]
        t[route, n[route]] = f["total"]
    }
    END {
        count = split(order, names, " ")
        for (r = 1; r <= count; r++) {
            route = names[r]
            if (!n[route]) { printf "route=%s no figures\n", route; continue }
            for (i = 1; i <= n[route]; i++) { pl[i] = p[route, i]; xl[i] = x[route, i]; tl[i] = t[route, i] }
            med[route] = median(tl, n[route])
            line = sprintf("route=%s program=%.2f x=%.2f total=%.2f", route, median(pl, n[route]),
                           median(xl, n[route]), med[route])
            if (route != "x11" && med["x11"] > 0) line = line sprintf(" vs_x11=%.2f", med[route] / med["x11"])
            print line
        }
    }' "$results"
