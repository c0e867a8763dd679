// Light sources a vessel carries (AddPointLight, AddSpotLight). A headless
// host lights nothing; the vessel keeps its lights, with their state, for
// tools to read. The members act on the light's own record only.
#ifndef HW_OAPI_LIGHTS_H
#define HW_OAPI_LIGHTS_H

#include "oapi_math.h"
#include "oapi_records.h"
#include "oapi_types.h"

class LightEmitter {
  public:
    enum TYPE { LT_NONE, LT_POINT, LT_SPOT, LT_DIRECTIONAL };
    enum VISIBILITY { VIS_EXTERNAL = 1, VIS_COCKPIT = 2, VIS_ALWAYS = 3 };

    LightEmitter() : LightEmitter(white(), white(), COLOUR4{0, 0, 0, 0}) {}
    LightEmitter(COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient)
        : col_diff(diffuse), col_spec(specular), col_ambi(ambient) {}
    virtual ~LightEmitter() {}

    TYPE GetType() const { return ltype; }
    VISIBILITY GetVisibility() const { return visibility; }
    void SetVisibility(VISIBILITY vis) { visibility = vis; }
    const COLOUR4 &GetDiffuseColour() const { return col_diff; }
    const COLOUR4 &GetSpecularColour() const { return col_spec; }
    const COLOUR4 &GetAmbientColour() const { return col_ambi; }
    void Activate(bool act) { active = act; }
    bool IsActive() const { return active; }
    // Position and direction: the light's own copy, or a vector of the module
    // it follows (Set...Ref).
    void SetPosition(const VECTOR3 &p) { lpos = p, pos = &lpos; }
    VECTOR3 GetPosition() const { return *pos; }
    void SetPositionRef(const VECTOR3 *p) { pos = p ? p : &lpos; }
    const VECTOR3 *GetPositionRef() const { return pos; }
    void ShiftExplicitPosition(const VECTOR3 &ofs) { lpos += ofs; }
    void SetDirection(const VECTOR3 &d) { ldir = unit(d), dir = &ldir; }
    VECTOR3 GetDirection() const { return *dir; }
    void SetDirectionRef(const VECTOR3 *d) { dir = d ? d : &ldir; }
    const VECTOR3 *GetDirectionRef() const { return dir; }
    OBJHANDLE GetObjectHandle() const { return hRef; }
    void SetIntensity(double in) { lintens = in, intens = &lintens; }
    double GetIntensity() const { return *intens; }
    void SetIntensityRef(double *pin) { intens = pin ? pin : &lintens; }
    const double *GetIntensityRef() const { return intens; }

  protected:
    static COLOUR4 white() { return COLOUR4{1, 1, 1, 1}; }
    TYPE ltype = LT_NONE;
    VISIBILITY visibility = VIS_ALWAYS;
    OBJHANDLE hRef = nullptr;
    bool active = true;
    COLOUR4 col_diff, col_spec, col_ambi;
    double lintens = 1.0;
    const double *intens = &lintens;
    VECTOR3 lpos{{0, 0, 0}}, ldir{{0, 0, 1}};
    const VECTOR3 *pos = &lpos;
    const VECTOR3 *dir = &ldir;
};

class PointLight : public LightEmitter {
  public:
    PointLight(OBJHANDLE hObj, const VECTOR3 &p, double r, double att0, double att1, double att2)
        : PointLight(hObj, p, r, att0, att1, att2, white(), white(), COLOUR4{0, 0, 0, 0}) {}
    PointLight(OBJHANDLE hObj, const VECTOR3 &p, double r, double att0, double att1, double att2,
               COLOUR4 diffuse, COLOUR4 specular, COLOUR4 ambient)
        : LightEmitter(diffuse, specular, ambient), range(r), att{att0, att1, att2} {
        ltype = LT_POINT;
        hRef = hObj;
        SetPosition(p);
    }
    double GetRange() const { return range; }
    void SetRange(double r) { range = r; }
    const double *GetAttenuation() const { return att; }
    void SetAttenuation(double att0, double att1, double att2) {
        att[0] = att0, att[1] = att1, att[2] = att2;
    }

  protected:
    double range;
    double att[3];
};

class SpotLight : public PointLight {
  public:
    SpotLight(OBJHANDLE hObj, const VECTOR3 &p, const VECTOR3 &d, double r, double att0,
              double att1, double att2, double u, double pu)
        : SpotLight(hObj, p, d, r, att0, att1, att2, u, pu, white(), white(), COLOUR4{0, 0, 0, 0}) {
    }
    SpotLight(OBJHANDLE hObj, const VECTOR3 &p, const VECTOR3 &d, double r, double att0,
              double att1, double att2, double u, double pu, COLOUR4 diffuse, COLOUR4 specular,
              COLOUR4 ambient)
        : PointLight(hObj, p, r, att0, att1, att2, diffuse, specular, ambient),
          umbra(u),
          penumbra(pu) {
        ltype = LT_SPOT;
        SetDirection(d);
    }
    double GetUmbra() const { return umbra; }
    double GetPenumbra() const { return penumbra; }
    void SetAperture(double u, double pu) { umbra = u, penumbra = pu; }

  protected:
    double umbra, penumbra;
};

#endif  // HW_OAPI_LIGHTS_H
