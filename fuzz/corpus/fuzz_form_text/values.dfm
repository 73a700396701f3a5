inherited Sample: TSample [3]
  Small = -128
  Medium = 32767
  Large = -2147483648
  Huge = 9223372036854775807
  Hex = $7FFFFFFFFFFFFFFF
  Real = 0.1
  Big = 1e+20
  Tiny = 4e-4951
  Ratio = 0.1s
  Price = -922337203685477.5808c
  When = 45000.25d
  Quote = 'It''s'
  Long = 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'
  Joined = 'a' + 'b'
    + #99
  Ref = Other.Button1
  Yes = True
  Nothing = nil
  Style = [fsBold]
  NoStyle = []
  Items = (
    'a'
    1
    (
      2.5
      Ident)
    ())
  Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20FF}
  Panels = <
    item
      Width = 50
    end
    item [-7]
      Text = 'x'
      Sub = <>
    end>
  object Child: TChild
  end
  inline Frame: TFrame
    object TPanel
      Caption = 'unnamed'
    end
  end
end
