// GraphMFD: the graphs an MFD mode plots, kept with their ranges; a
// headless host draws none of them.
#include <cstdio>
#include <cstring>

#include "orbiter_api.h"

GraphMFD::GraphMFD(DWORD w, DWORD h, VESSEL *vessel) : MFD(w, h, vessel), ngraph(0), graph(0) {}

GraphMFD::~GraphMFD() {
    for (int g = 0; g < ngraph; ++g) delete[] graph[g].plot;
    delete[] graph;
}

int GraphMFD::AddGraph(void) {
    GRAPH *more = new GRAPH[ngraph + 1];
    for (int g = 0; g < ngraph; ++g) more[g] = graph[g];
    GRAPH &n = more[ngraph];
    std::memset(&n, 0, sizeof n);
    n.absc_max = n.data_max = 1.0f;
    n.absc_tickscale = n.data_tickscale = 1.0f;
    delete[] graph;
    graph = more;
    return ngraph++;
}

void GraphMFD::AddPlot(int g, float *absc, float *data, int ndata, int col, int *ofs) {
    if (g < 0 || g >= ngraph) return;
    GRAPH &gr = graph[g];
    GRAPH::PLOT *more = new GRAPH::PLOT[gr.nplot + 1];
    for (int p = 0; p < gr.nplot; ++p) more[p] = gr.plot[p];
    more[gr.nplot] = GRAPH::PLOT{absc, data, ndata, col, ofs};
    delete[] gr.plot;
    gr.plot = more;
    ++gr.nplot;
}

void GraphMFD::SetRange(int g, int axis, float rmin, float rmax) {
    if (g < 0 || g >= ngraph) return;
    (axis == 0 ? graph[g].absc_min : graph[g].data_min) = rmin;
    (axis == 0 ? graph[g].absc_max : graph[g].data_max) = rmax;
}

// The range over the graph's plots, or over plot p alone.
void GraphMFD::SetAutoRange(int g, int axis, int p) {
    if (g < 0 || g >= ngraph) return;
    GRAPH &gr = graph[g];
    bool any = false;
    float lo = 0, hi = 0;
    for (int i = 0; i < gr.nplot; ++i) {
        if (p >= 0 && i != p) continue;
        float *d = axis == 0 ? gr.plot[i].absc : gr.plot[i].data;
        if (!d || gr.plot[i].ndata <= 0) continue;
        float a, b;
        FindRange(d, gr.plot[i].ndata, a, b);
        lo = any && lo < a ? lo : a;
        hi = any && hi > b ? hi : b;
        any = true;
    }
    if (any) SetRange(g, axis, lo, hi);
}

void GraphMFD::SetAutoTicks(int, int) {}

void GraphMFD::SetAxisTitle(int g, int axis, char *title) {
    if (g < 0 || g >= ngraph) return;
    char *dst = axis == 0 ? graph[g].absc_title : graph[g].data_title;
    std::snprintf(dst, 64, "%s", title ? title : "");
}

void GraphMFD::Plot(HDC, int, int, int, const char *) {}

void GraphMFD::FindRange(float *d, int ndata, float &dmin, float &dmax) const {
    dmin = dmax = ndata > 0 && d ? d[0] : 0.0f;
    for (int i = 1; i < ndata && d; ++i) {
        if (d[i] < dmin) dmin = d[i];
        if (d[i] > dmax) dmax = d[i];
    }
}
