@Gift 82 keeper=posy

- bg=mending_room music=CAPER: Posy heard it before she saw it. | 波茜还没看见，就先听见了。
posy surprise !: That's a button tin. That's a two-pound shortbread tin, three-quarters full, with a buckle in it. | 是纽扣盒。两磅装的黄油饼干盒，装了四分之三，里头还有个皮带扣。
me: It's from the Marram jumble sale. It's yours. | 沙芦镇旧货摊上买的。送你。
- shake: She had it upside down on the table before I had finished the sentence. | 我话没说完，她已经把盒子倒扣在桌上了。
posy laugh twinkle: Horn! Jet! Ooh, a little anchor! And not a glimmer on any of them! | 牛角的！煤玉的！哎呀，还有个小船锚！而且一颗都不发光！
me: Is that bad? | 不好吗？
posy smile: It's a holiday, duck. Everything I touch all day is somebody's broken heart. These are just buttons. | 这是放假呀，小鸭子。我整天摸的都是别人的伤心事。这些就只是纽扣。
- music=HEARTH: She pulled off her gloves and pushed both hands in up to the wrist. | 她扯掉手套，把两只手一直插到手腕。
posy closed: Nobody's ever lost them. Somebody snipped each one off and thought, that'll come in. A whole tin of "that'll come in". | 它们从没被弄丢过。是有人一颗颗剪下来，心想，将来用得上。满满一盒的“将来用得上”。
posy 2: Go on, pick one. It's a test, but you can't fail. | 来，挑一颗。这是考试，不过不会不及格。
*: The plain brown one. | 那颗朴素的棕色扣子。
  posy wry: Spare button off an inside pocket. Thinks nobody'd miss it. Holds the whole lining up. | 内袋上的备用扣。自以为少了它也没人发觉，其实整片里子都靠它。
*: The one shaped like a strawberry. | 那颗草莓形状的。
  posy laugh: I knew it! All that sensible coat, and a strawberry underneath! | 我就知道！外面一身正经大衣，里头是颗草莓！
-: I held out my cuff for it. But she shook her head, and sewed it to her own cardigan, where a pin had done duty all winter. | 我伸出袖口等她缝。她却摇摇头，把它缝在了自己的开衫上。那个位置，一根别针已经顶了一冬天的班。
me: I thought you never mended your own. | 我以为你从不补自己的衣服。
posy evade: It's not mending. It's keeping. | 这不叫补，叫留着。
posy smile reward=9110: There. I said it'd come in. | 好啦。我就说用得上吧。
