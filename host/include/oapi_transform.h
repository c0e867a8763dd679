// Mesh group transforms given to AddAnimationComponent. The module owns them and
// keeps them alive as long as the animation; the host copies what it needs when
// the component is added.
#ifndef HW_OAPI_TRANSFORM_H
#define HW_OAPI_TRANSFORM_H

#include "oapi_types.h"

// Mesh number marking that grp is really an array of the vessel's own VECTOR3s
// (ngrp of them), which the host moves in place as the animation runs.
#define LOCALVERTEXLIST ((UINT)(-1))
#define MAKEGROUPARRAY(x) ((UINT *)(x))

// As in the simulator there is no virtual destructor: whoever made a
// transform deletes it as its own class (MGROUP_ROTATE, ...), never through
// MGROUP_TRANSFORM.
class MGROUP_TRANSFORM {
  public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : type(NULLTRANSFORM), mesh(0), grp(nullptr), ngrp(0) {}
    MGROUP_TRANSFORM(UINT _mesh, UINT *_grp, UINT _ngrp)
        : type(NULLTRANSFORM), mesh(_mesh), grp(_grp), ngrp(_ngrp) {}
    TYPE Type() const { return type; }

    TYPE type;  // a data member, so the host need not call into the module to learn it
    UINT mesh;  // vessel mesh index, or LOCALVERTEXLIST
    UINT *grp;  // group numbers (or VECTOR3s, see LOCALVERTEXLIST)
    UINT ngrp;

  protected:
    MGROUP_TRANSFORM(TYPE t, UINT _mesh, UINT *_grp, UINT _ngrp)
        : type(t), mesh(_mesh), grp(_grp), ngrp(_ngrp) {}
};

// Rotation by angle (rad) about axis through ref, over the component's range.
class MGROUP_ROTATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_ROTATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_axis,
                  float _angle)
        : MGROUP_TRANSFORM(ROTATE, _mesh, _grp, _ngrp), ref(_ref), axis(_axis), angle(_angle) {}
    VECTOR3 ref, axis;
    float angle;
};

// Translation by shift (m) over the component's range.
class MGROUP_TRANSLATE : public MGROUP_TRANSFORM {
  public:
    MGROUP_TRANSLATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_shift)
        : MGROUP_TRANSFORM(TRANSLATE, _mesh, _grp, _ngrp), shift(_shift) {}
    VECTOR3 shift;
};

// Scaling about ref by the factors of scale over the component's range.
class MGROUP_SCALE : public MGROUP_TRANSFORM {
  public:
    MGROUP_SCALE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_scale)
        : MGROUP_TRANSFORM(SCALE, _mesh, _grp, _ngrp), ref(_ref), scale(_scale) {}
    VECTOR3 ref, scale;
};

#endif  // HW_OAPI_TRANSFORM_H
